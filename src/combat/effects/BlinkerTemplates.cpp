/*
 * Builds the four rhythms through one helper that turns autoUpdate off for each, so they differ
 * only in start delay and rounds.
 */
#include "combat/effects/BlinkerTemplates.h"

namespace {

// Three rounds that quicken, as a thing about to vanish does.
std::vector<BlinkData> Quickening() {
    // Each entry is interval, duration, amount, with no delay; by their intervals the rounds span
    // 3, 2.5 and 1.75 seconds.
    return {{1.0f, 0.3f, 3}, {0.5f, 0.15f, 5}, {0.25f, 0.075f, 7}};
}

BlinkerTemplates::Template Preset(float aStartDelay, std::vector<BlinkData> aList) {
    return {.autoUpdate = false,
            .useUnscaledDeltaTime = false,
            .startDelay = aStartDelay,
            .list = std::move(aList)};
}

}  // namespace

BlinkerTemplates::Template BlinkerTemplates::PickUp() {
    return Preset(3.0f, Quickening());
}

BlinkerTemplates::Template BlinkerTemplates::Crate() {
    return Preset(10.0f, Quickening());
}

BlinkerTemplates::Template BlinkerTemplates::Invincible() {
    return Preset(0.0f, {{0.25f, 0.075f, 12}});
}

BlinkerTemplates::Template BlinkerTemplates::Mine() {
    return Preset(0.0f, {{1.0f, 0.25f, 8}, {0.25f, 0.075f, 8}});
}
