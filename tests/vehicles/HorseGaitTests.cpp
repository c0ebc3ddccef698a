/*
 * Checks a table of speeds, ground contact and turning against the gait and clip playback speed
 * that `HorseScript::GaitFor` picks, without building a horse.
 */
#include "support/TestSupport.h"
#include "vehicles/HorseScript.h"

TEST(HorseGait, FollowsTheSpeedBands) {
    using States = HorseScript::States;
    const struct {
        float speedPerc;
        bool grounded, turning;
        States state;
        // A share s of the way through a gait's band plays at (s x 0.7 + 0.3) x 2.5: speed 0.1 in
        // the band ending at 0.15 has s = 0.667 and gives 1.917.
        float clipSpeed;
    } cases[] = {
        {0.0f, true, false, States::Idle, 2.5f},
        {0.01f, true, true, States::Walk, 2.5f},  // turning on the spot
        {0.1f, true, false, States::Walk, (0.1f / 0.15f * 0.7f + 0.3f) * 2.5f},
        {0.15f, true, false, States::Walk, 2.5f},  // the upper end belongs to the band
        {0.3f, true, false, States::Trot, (0.75f * 0.7f + 0.3f) * 2.5f},
        {1.0f, true, false, States::Gallop, (0.5f * 0.7f + 0.3f) * 2.5f},
        {2.5f, true, false, States::Idle, 2.5f},  // beyond every band
        {0.5f, false, false, States::Airborne, (0.25f * 0.7f + 0.3f) * 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedPerc);
        const HorseScript::Gait gait = HorseScript::GaitFor(c.speedPerc, c.grounded, c.turning);
        EXPECT_EQ(gait.state, c.state);
        EXPECT_FLOAT_EQ(gait.clipSpeed, c.clipSpeed);
    }
    EXPECT_EQ(HorseScript::ClipName(States::Gallop), "HorseGallop");
}
