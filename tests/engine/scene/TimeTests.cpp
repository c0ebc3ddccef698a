/*
 * Runs frames of chosen lengths and checks what the engine's clocks make of them: physics steps,
 * frame counts, game and real time, and a calendar supplied by the test. Scale, step and frame
 * limit are shared static state, so a setting holds for the frames run after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

// Slow motion, the pause and hitches all go through the clocks; the balance counts physics steps.

namespace {

class StepCounter final : public Behaviour {
public:
    int steps = 0;
    int frames = 0;
    // Starts below zero so that a frame callback that never ran can't pass for the paused case,
    // which expects 0.
    float lastDelta = -1.0f;

private:
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override {
        ++frames;
        lastDelta = Time::Delta();
    }
};

}  // namespace

TEST(SceneTime, ScalePhysicsStepAndMaximumFrameTimeDecideTheSteps) {
    const Handle<StepCounter> counter = SceneObject::Create("Counter")->Add<StepCounter>();
    // Expected steps are frames × min(realFrame, maxFrame) × scale / step: slow motion gives 60 ×
    // 1/60 × 0.5 × 60 = 30, the hitch 3 × 0.1 × 60 = 18.
    const struct {
        const char* name;
        float scale, step, maxFrame, realFrame;
        int frames, steps;
        float delta;
    } cases[] = {
        {"one step a frame", 1.0f, 1 / 60.0f, 1 / 3.0f, 1 / 60.0f, 60, 60, 1 / 60.0f},
        {"paused", 0.0f, 1 / 60.0f, 1 / 3.0f, 1 / 60.0f, 60, 0, 0.0f},
        {"slow motion", 0.5f, 1 / 60.0f, 1 / 3.0f, 1 / 60.0f, 60, 30, 1 / 120.0f},
        {"a longer step", 1.0f, 1 / 30.0f, 1 / 3.0f, 1 / 60.0f, 60, 30, 1 / 60.0f},
        {"a hitch is cut to the maximum", 1.0f, 1 / 60.0f, 0.1f, 1.0f, 3, 18, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetScale(c.scale);
        Time::SetPhysicsStep(c.step);
        Time::SetMaxFrameTime(c.maxFrame);
        counter->steps = counter->frames = 0;
        RunFrames(c.frames, c.realFrame);
        EXPECT_EQ(counter->frames, c.frames);
        EXPECT_EQ(counter->steps, c.steps);
        EXPECT_FLOAT_EQ(counter->lastDelta, c.delta);
        // Neither scaled nor cut: in the hitch this reads 1.0 while Delta() reads 0.1.
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), c.realFrame);
        Time::SetScale(1.0f);
        RunFrames(4);  // whatever part of a step is left over
    }
}

TEST(SceneTime, GameAndRealTimeAddUpAndTheSmoothedDeltaFollows) {
    RunFrames(60);
    EXPECT_NEAR(Time::Now(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::Real(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::FrameCount(), 60);
    Time::SetScale(0.0f);
    RunFrames(60);
    EXPECT_NEAR(Time::Now(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::Real(), 2.0f, 1e-5f);
    Time::SetScale(1.0f);
    RunFrames(60, 1 / 30.0f);
    EXPECT_NEAR(Time::SmoothDelta(), 1 / 30.0f, 1e-4f);
}

TEST(SceneTime, TheCalendarCanBeReplaced) {
    Time::SetCalendar([] { return LocalDateTime{2027, 2, 28, 23, 59, 30}; });
    EXPECT_EQ(Time::LocalNow(), (LocalDateTime{2027, 2, 28, 23, 59, 30}));
    // 2027 is no leap year, so the extra minute has to carry into 1 March.
    const LocalDateTime next = LocalDateTime::FromSeconds(Time::LocalNow().ToSeconds() + 60);
    EXPECT_EQ(next, (LocalDateTime{2027, 3, 1, 0, 0, 30}));
}
