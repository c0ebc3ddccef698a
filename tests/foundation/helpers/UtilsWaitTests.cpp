/*
 * Checks the skippable wait by running it inside a routine on a Waiter and looking at the flag
 * that the routine sets once the wait is over. Frames are run by hand between the checks, so the
 * elapsed time is known.
 */
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Utils.h"
#include "support/TestSupport.h"

namespace {

class Waiter final : public Behaviour {
public:
    bool done = false;

    // Takes a handle by value, so the routine keeps its own copy across the wait.
    static Routine WaitThenMark(Handle<Waiter> aWaiter, float aDelay) {
        co_await Utils::WaitForSecondsSkippable(aDelay);
        aWaiter->done = true;
    }
};

Handle<Waiter> StartWaiting(float aDelay) {
    const Handle<Waiter> waiter = SceneObject::Create("Waiter")->Add<Waiter>();
    waiter->StartRoutine(Waiter::WaitThenMark(waiter, aDelay));
    return waiter;
}

}  // namespace

TEST(UtilsWait, WaitsItsGameTime) {
    const Handle<Waiter> waiter = StartWaiting(1.0f);
    RunSeconds(0.5f);
    EXPECT_FALSE(waiter->done);
    // Together with the first half second this makes 1.1 seconds, just past the delay.
    RunSeconds(0.6f);
    EXPECT_TRUE(waiter->done);
}

TEST(UtilsWait, EndsWhenSpaceIsReleased) {
    InstallInput();
    // Far longer than the few frames run here, so only the key can end the wait.
    const Handle<Waiter> waiter = StartWaiting(60.0f);
    Input::Push(KeyEvent{Key::Space, true});
    RunFrames(3);
    EXPECT_FALSE(waiter->done);  // held is not enough
    Input::Push(KeyEvent{Key::Space, false});
    RunFrames(3);
    EXPECT_TRUE(waiter->done);
}

TEST(UtilsWait, EndsAtOnceWithoutADelay) {
    const Handle<Waiter> waiter = StartWaiting(0.0f);
    RunFrames(2);  // a nested routine costs a frame
    EXPECT_TRUE(waiter->done);
}
