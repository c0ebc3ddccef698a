#include "combat/effects/Blinker.h"
#include "engine/scene/Frame.h"
#include "foundation/TimeLord.h"
#include "support/TestSupport.h"

namespace {

// Frames of an eighth of a second, which binary fractions count exactly.
constexpr float tick = 0.125f;

// The flag after each frame, with the blinker stepped by hand.
std::string Rhythm(Blinker& aBlinker, int aFrames) {
    std::string flags;
    for (int i = 0; i < aFrames; ++i) {
        Frame::Run(tick);
        aBlinker.Update();
        flags += aBlinker.State() ? '#' : '.';
    }
    return flags;
}

BlinkerTemplates::Template Steps(float aStartDelay, std::vector<BlinkData> aSteps) {
    return {.autoUpdate = false, .startDelay = aStartDelay, .list = std::move(aSteps)};
}

}  // namespace

TEST(Blinker, BlinksOnAtEachIntervalForItsDurationAndHandsOverAfterTheLastBlink) {
    Blinker blinker(Steps(0.0f, {{1.0f, 0.375f, 3}, {0.25f, 0.25f, -1}}));
    // On at 1, 2 and 3 s; the blink's own frame counts towards its duration, so it shows for two frames.
    // The next step then blinks every quarter second.
    EXPECT_EQ(Rhythm(blinker, 32), ".......##......##......##..#.#.#");
    EXPECT_TRUE(blinker.active);
}

TEST(Blinker, AStepWithoutEndNeverFinishesAndTheLastStepsEndDeactivates) {
    Blinker endless(Steps(0.0f, {{0.25f, 0.125f, -1}}));
    Rhythm(endless, 200);
    EXPECT_TRUE(endless.active);

    Blinker once(Steps(0.0f, {{0.25f, 0.25f, 2}}));
    Rhythm(once, 10);
    EXPECT_FALSE(once.active);
    EXPECT_TRUE(std::ranges::find(TimeLord::blinkers, &once) == TimeLord::blinkers.end());
}

TEST(Blinker, TheStartDelayHoldsEveryBlinkBack) {
    Blinker blinker(BlinkerTemplates::PickUp());
    // The interval starts counting in the frame in which the 3 s of delay run out.
    EXPECT_EQ(Rhythm(blinker, 40).find('#'), 30u);
}

TEST(Blinker, TotalTimeCountsTheDelayAndTheIntervals) {
    EXPECT_FLOAT_EQ(Blinker(BlinkerTemplates::PickUp()).GetTotalTime(), 10.25f);
    EXPECT_FLOAT_EQ(Blinker(BlinkerTemplates::Mine()).GetTotalTime(), 10.0f);
}

TEST(Blinker, OnScaledTimeItSlowsWithTheGameAndOnUnscaledTimeItKeepsItsBeat) {
    BlinkerTemplates::Template scaled = Steps(0.0f, {{1.0f, 0.5f, -1}});
    BlinkerTemplates::Template unscaled = scaled;
    unscaled.useUnscaledDeltaTime = true;
    Blinker slow(scaled);
    Blinker steady(unscaled);
    Time::SetScale(0.5f);
    std::string slowFlags, steadyFlags;
    for (int i = 0; i < 12; ++i) {
        Frame::Run(tick);
        slow.Update();
        steady.Update();
        slowFlags += slow.State() ? '#' : '.';
        steadyFlags += steady.State() ? '#' : '.';
    }
    Time::SetScale(1.0f);
    EXPECT_EQ(steadyFlags, ".......###..");
    EXPECT_EQ(slowFlags, "............");
}
