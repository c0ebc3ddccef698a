/*
 * Checks that a timed change of the time scale carries the physics step and the maximum frame time
 * with it, and that it lands exactly on its target. The fixture hands both source values to Time
 * before it calls TimeLord::Initialize. The scale tests then queue a change with Manipulate, run
 * frames and read the result back from Time. The last two tests turn to the holder object and the
 * blinkers, which are reached through TimeLord's static members.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/TimeLord.h"
#include "support/TestSupport.h"

namespace {

constexpr float sourceStep = 1.0f / 60.0f;
constexpr float sourceMaximum = 1.0f / 3.0f;

class TimeLordFixture : public testing::Test {
protected:
    TimeLordFixture() {
        Time::SetPhysicsStep(sourceStep);
        Time::SetMaxFrameTime(sourceMaximum);
        TimeLord::Initialize();
    }

    // Real seconds in frames of a tenth, whatever the time scale.
    static void RunReal(float aSeconds) {
        constexpr float tenth = 0.1f;
        // Rounding matters because a quotient such as 0.3f / 0.1f need not be exactly 3, and
        // cutting it off could lose a frame. 4.9 seconds gives 49 frames; anything under 0.05
        // gives none.
        for (int i = 0; i < std::lround(aSeconds / tenth); ++i) Frame::Run(tenth);
    }
};

}  // namespace

TEST_F(TimeLordFixture, EasesIntoSlowMotionAndShortensThePhysicsStep) {
    TimeLord::Manipulate(0.1f, 0.2f, TimeLord::EaseTypes::In);
    RunReal(0.1f);
    // Half of the 0.2 seconds has passed, so the quarter-circle ease stands at 1 - cos(pi/4),
    // about 0.293, and the scale has fallen by 0.9 * 0.293 to about 0.736.
    const float halfway = 1.0f - 0.9f * (1.0f - std::cos(std::numbers::pi_v<float> / 4.0f));
    EXPECT_NEAR(Time::Scale(), halfway, 1e-5f);
    EXPECT_NEAR(Time::Scale(), 0.736f, 1e-3f);
    RunReal(0.1f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), sourceStep / 10.0f);
    EXPECT_FLOAT_EQ(Time::MaxFrameTime(), sourceMaximum / 10.0f);
    EXPECT_TRUE(TimeLord::timeManipulations.empty());
}

TEST_F(TimeLordFixture, EasesBackToTheFullStepFromSlowMotion) {
    TimeLord::Manipulate(0.1f, 0.2f, TimeLord::EaseTypes::In);
    RunReal(0.3f);
    TimeLord::Manipulate(1.0f, 0.2f, TimeLord::EaseTypes::Out);
    RunReal(0.1f);
    EXPECT_GT(Time::PhysicsStep(), sourceStep / 10.0f);
    EXPECT_LT(Time::PhysicsStep(), sourceStep);
    RunReal(0.2f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), sourceStep);
    EXPECT_FLOAT_EQ(Time::MaxFrameTime(), sourceMaximum);
}

TEST_F(TimeLordFixture, MeasuresASecondSlowMotionFromNormalSpeed) {
    TimeLord::Manipulate(0.5f, 0.2f, TimeLord::EaseTypes::In);
    RunReal(0.3f);
    TimeLord::Manipulate(0.1f, 0.2f, TimeLord::EaseTypes::In);
    RunReal(0.3f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    // The step is a tenth of the source step. Scaling the step already halved by the first change
    // would give a twentieth.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), sourceStep / 10.0f);
}

TEST_F(TimeLordFixture, StartsFromAPauseWithoutDividingByZero) {
    // With a starting scale of zero, any ratio of new scale to old would be infinite or not a
    // number, hence the finite check below.
    Time::SetScale(0.0f);
    TimeLord::Manipulate(1.0f, 0.2f, TimeLord::EaseTypes::In);
    RunReal(0.3f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), sourceStep);
    EXPECT_TRUE(std::isfinite(Time::MaxFrameTime()));
}

TEST_F(TimeLordFixture, WaitsOutItsDelayInRealTimeEvenInAPause) {
    const auto change = TimeLord::Manipulate(0.1f, 0.2f, TimeLord::EaseTypes::In);
    change->delay = 5.0f;
    Time::SetScale(0.0f);
    RunReal(4.9f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), sourceStep);
    // 49 frames stopped short of the 5 second delay; four more reach 5.3, past the delay and the
    // 0.2 second ease.
    RunReal(0.4f);
    // The change began at full speed, and it writes over the pause.
    EXPECT_EQ(Time::Scale(), 0.1f);
}

TEST_F(TimeLordFixture, ResetsToNormalSpeedAtOnce) {
    TimeLord::Manipulate(0.1f, 1.0f, TimeLord::EaseTypes::Out);
    RunReal(0.5f);
    TimeLord::ResetTime();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Time::PhysicsStep(), sourceStep);
    // Long enough for the dropped change to have finished its one second and pulled the scale to
    // 0.1.
    RunReal(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);  // the dropped change never writes again
}

TEST_F(TimeLordFixture, StartsOnceAndLivesOnAHolderThatOutlastsScenes) {
    LogCapture log;
    TimeLord::Initialize();
    EXPECT_TRUE(log.lines.empty());
    ASSERT_TRUE(TimeLord::parentObject);
    EXPECT_EQ(TimeLord::parentObject->Name(), "_TimeLord");
    EXPECT_EQ(TimeLord::parentObject->GetAll<TimeLord>().size(), 1u);
    EXPECT_EQ(TimeLord::instance.Get(), TimeLord::parentObject->Get<TimeLord>().Get());
    TimeLord::parentObject->Destroy();
    RunFrames(1);
    EXPECT_FALSE(TimeLord::initialized);
    EXPECT_FALSE(TimeLord::instance);
}

TEST_F(TimeLordFixture, DrivesTheBlinkersThatAskForItAndLetsThemLeaveDuringTheWalk) {
    BlinkerTemplates::Template once{
        .autoUpdate = true, .startDelay = 0.0f, .list = {BlinkData(0.1f, 0.05f, 1)}};
    BlinkerTemplates::Template steady = once;
    steady.list = {BlinkData(0.1f, 0.05f, -1)};
    BlinkerTemplates::Template manual = steady;
    manual.autoUpdate = false;
    // Created ahead of the steady one, so that its removal comes while the steady one still has to
    // be visited.
    const auto ending = TimeLord::CreateBlinker(once);
    const auto running = TimeLord::CreateBlinker(steady);
    const auto left = TimeLord::CreateBlinker(manual);
    EXPECT_EQ(TimeLord::blinkers.size(), 3u);
    RunFrames(7);  // just past the first interval, inside the blink
    EXPECT_TRUE(running->State());
    EXPECT_TRUE(ending->State());
    EXPECT_FALSE(left->State());  // its owner updates it
    RunFrames(5);
    EXPECT_FALSE(ending->active);  // its one blink is over, and it left the list
    EXPECT_EQ(TimeLord::blinkers.size(), 2u);
    bool blinkedAgain = false;
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        // Gathered over every frame, since a single look at the end could fall between two blinks.
        blinkedAgain |= running->State();
    }
    EXPECT_TRUE(blinkedAgain);  // not skipped when the other left
}
