/*
 * Turns a share of the top speed into a gait and a playback speed, and a gait into its clip's
 * name, keeping no state between calls.
 */
#include "vehicles/HorseScript.h"

namespace {
// Shares of the top speed that make each gait, the upper end included.
constexpr std::array<std::pair<float, float>, 3> gaitBands{{{0.01f, 0.15f}, {0.15f, 0.4f}, {0.4f, 2.0f}}};
}  // namespace

HorseScript::Gait HorseScript::GaitFor(float aSpeedPerc, bool aGrounded, bool aTurningOnTheSpot) {
    int band = 0;
    float e = 1.0f;
    for (size_t i = 0; i < gaitBands.size(); ++i) {
        const auto [low, high] = gaitBands[i];
        // At 0.2 the second band matches, so e is 0.2 / 0.4 = 0.5 and the clip plays at (0.35 +
        // 0.3) * 2.5 = 1.625. Outside the bands, band stays 0 and the speed is 2.5.
        if (aSpeedPerc > low && aSpeedPerc <= high) {
            band = static_cast<int>(i) + 1;
            e = aSpeedPerc / high;
            break;
        }
    }
    States state = States::Airborne;
    if (aGrounded) {
        static constexpr States byBand[] = {States::Idle, States::Walk, States::Trot, States::Gallop};
        state = band == 0 && aTurningOnTheSpot ? States::Walk : byBand[band];
    }
    return {state, (e * 0.7f + 0.3f) * 2.5f};
}

std::string_view HorseScript::ClipName(States aState) {
    // Indexed by the enum's value, so the order must follow States.
    static constexpr std::string_view names[] = {"HorseIdle", "HorseWalk", "HorseTrot", "HorseGallop",
                                                 "HorseAirborne"};
    return names[static_cast<int>(aState)];
}
