/*
 * Checks on which frame routines and delayed calls continue, and what stops them. Sequencer offers
 * small routines that note their progress in the Journal, and the tests start them, run a fixed
 * number of frames and compare the notes. A routine runs up to its first wait inside StartRoutine,
 * so its first notes are there before any frame has run. Waits in game time follow the time scale,
 * and those in real time ignore it. The scale is shared state, so a test that changes it sets it
 * back to 1.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/scene/Behaviour.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// Countdowns, respawns and pages are written as routines and delayed calls, and the balance counts frames:
// a wait that ends one frame late or early changes the game.

namespace {

using Entries = std::vector<std::string>;

class Sequencer final : public Behaviour {
public:
    // How many frames the wait took, from the frame after the start.
    Routine Measure(Routine::Wait aWait) {
        // Read while StartRoutine is still running, so the difference counts the frames run since
        // the start.
        const int64_t start = Time::FrameCount();
        co_await aWait;
        Journal::Note("after {}", Time::FrameCount() - start);
    }

    Routine Inner() {
        Journal::Note("inner");
        co_return;
    }
    Routine Outer() {
        Journal::Note("outer");
        co_await Inner();
        Journal::Note("outer again");
    }

    // Takes the name by value, because the routine outlives the call that made it; a reference to
    // the caller's temporary string would dangle after the first wait.
    Routine Ticker(std::string aName) {
        for (int tick = 0;; ++tick) {
            Journal::Note("{} {}", aName, tick);
            co_await NextFrame();
        }
    }

    Routine StopsItself() {
        Journal::Note("stopping");
        // Finds the routine by name, so it must have been started under "self". The stop does not
        // cut it off here: it runs on to the next wait and is not resumed from there.
        StopRoutine("self");
        Journal::Note("runs on");
        co_await NextFrame();
        Journal::Note("never");
    }

    Routine Fails() {
        // Waits first, so that the error is raised when a frame resumes the routine and not inside
        // StartRoutine.
        co_await NextFrame();
        Raise("the routine failed");
    }

    Routine EndOfFrameAfterLate() {
        co_await EndOfFrame();
        Journal::Note("end of frame");
    }

    bool startInFrame = false;
    bool notesLate = false;

private:
    void OnFrame() override {
        // Starts the routine from the frame hook, while the late hook of the same frame is still
        // to come. The exchange clears the flag, so it starts once.
        if (std::exchange(startInFrame, false)) StartRoutine(EndOfFrameAfterLate());
    }
    void OnLateFrame() override {
        if (notesLate) Journal::Note("late");
    }
};

Handle<Sequencer> MakeSequencer() {
    return SceneObject::Create("Sequencer")->Add<Sequencer>();
}

}  // namespace

TEST(SceneRoutines, WaitTheRightNumberOfFrames) {
    // With 60 frames to the second, 0.5 seconds take 30 frames, or 60 when game time runs at half
    // speed. A wait of zero seconds still costs one frame, the same as NextFrame.
    const struct {
        const char* name;
        Routine::Wait wait;
        float scale;
        const char* expected;
    } cases[] = {
        {"next frame", NextFrame(), 1.0f, "after 1"},
        {"half a second", Seconds(0.5f), 1.0f, "after 30"},
        {"zero seconds", Seconds(0.0f), 1.0f, "after 1"},
        {"game time at half speed", Seconds(0.5f), 0.5f, "after 60"},
        {"real time at half speed", RealSeconds(0.5f), 0.5f, "after 30"},
        {"real time when paused", RealSeconds(0.25f), 0.0f, "after 15"},
    };
    const Handle<Sequencer> sequencer = MakeSequencer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetScale(c.scale);
        sequencer->StartRoutine(sequencer->Measure(c.wait));
        Entries entries;
        // The limit lies above the longest expected wait of 60 frames. A wait that never ends
        // leaves the list empty and fails the comparison instead of looping forever.
        for (int frame = 0; frame < 100 && entries.empty(); ++frame) {
            RunFrames(1);
            entries = Journal::Take();
        }
        EXPECT_EQ(entries, (Entries{c.expected}));
    }
    Time::SetScale(1.0f);
}

TEST(SceneRoutines, AGameTimeWaitNeverEndsWhilePaused) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    Time::SetScale(0.0f);
    sequencer->StartRoutine(sequencer->Measure(Seconds(0.1f)));
    RunFrames(120);
    EXPECT_TRUE(Journal::Take().empty());
    Time::SetScale(1.0f);
    RunFrames(6);
    // The 120 paused frames add nothing to the wait, and 0.1 seconds then take 6 frames, so the
    // frame count has moved on by 126.
    EXPECT_EQ(Journal::Take(), (Entries{"after 126"}));
}

TEST(SceneRoutines, RunToTheFirstWaitInsideTheStartAndANestedOneCostsAFrame) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->StartRoutine(sequencer->Outer());
    // Inner has no wait of its own, yet Outer does not go on within the start; it continues in the
    // next frame.
    EXPECT_EQ(Journal::Take(), (Entries{"outer", "inner"}));
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), (Entries{"outer again"}));
}

TEST(SceneRoutines, AnEndOfFrameWaitResumesAfterTheLateHooksOfTheSameFrame) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->startInFrame = true;
    sequencer->notesLate = true;
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), (Entries{"late", "end of frame"}));
}

TEST(SceneRoutines, StopSinglyByNameOrAllTogether) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    const RoutineId a = sequencer->StartRoutine(sequencer->Ticker("a"), "a");
    sequencer->StartRoutine(sequencer->Ticker("b"), "b");
    sequencer->StartRoutine(sequencer->Ticker("c"), "c");
    // Tick 0 of all three comes from the start itself. Each frame then adds one tick for every
    // routine still running.
    EXPECT_EQ(Journal::Take(), (Entries{"a 0", "b 0", "c 0"}));
    sequencer->StopRoutine(a);
    EXPECT_FALSE(sequencer->IsRoutineRunning(a));
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), (Entries{"b 1", "c 1"}));
    sequencer->StopRoutine("b");
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), (Entries{"c 2"}));
    sequencer->StopAllRoutines();
    RunFrames(1);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST(SceneRoutines, OneThatStopsItselfRunsOnToItsNextWait) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->StartRoutine(sequencer->StopsItself(), "self");
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"stopping", "runs on"}));
}

TEST(SceneRoutines, DeactivatingTheOwnerEndsThemForGoodButDisablingDoesNot) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->notesLate = true;
    const RoutineId ticker = sequencer->StartRoutine(sequencer->Ticker("t"));
    sequencer->SetEnabled(false);
    RunFrames(1);
    // The disabled component gets no late hook, hence no "late", but its routine ticks on.
    EXPECT_EQ(Journal::Take(), (Entries{"t 0", "t 1"}));
    sequencer->SetEnabled(true);
    sequencer->Object().SetActive(false);
    EXPECT_FALSE(sequencer->IsRoutineRunning(ticker));
    sequencer->Object().SetActive(true);
    RunFrames(2);
    // Reactivation brings the hooks back but not the ticker, which ended with the deactivation.
    EXPECT_EQ(Journal::Take(), (Entries{"late", "late"}));

    // Nor can one start on an inactive object.
    sequencer->Object().SetActive(false);
    LogCapture log;
    // Calling Ticker only makes the routine; its body begins in StartRoutine. As the start is
    // refused, not even "u 0" is noted.
    EXPECT_EQ(sequencer->StartRoutine(sequencer->Ticker("u")), RoutineId::None);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST(SceneRoutines, AnErrorInsideOneIsCountedAndEndsOnlyThatRoutine) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->StartRoutine(sequencer->Fails());
    sequencer->StartRoutine(sequencer->Ticker("t"));
    RunFrames(2);
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_NE(Faults::Last().find("the routine failed"), std::string::npos);
    // Tick 0 comes from the start and two more from the frames. The failure in frame 1 does not
    // disturb the other routine on the same component.
    EXPECT_EQ(Journal::Take(), (Entries{"t 0", "t 1", "t 2"}));
}

TEST(SceneDelayedCalls, RunInGameTimeTogetherAndCancelByName) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    // The name is a label, not a unique key: both "respawn" calls stay pending and both run, while
    // cancelling a name leaves calls with other names alone.
    for (const char* name : {"respawn", "flash", "respawn"})
        sequencer->CallAfter(0.5f, name, [name] { Journal::Note("{} {}", name, Time::FrameCount()); });
    sequencer->CallAfter(0.25f, "early", [] { Journal::Note("early"); });
    EXPECT_TRUE(sequencer->IsCallPending("respawn"));
    sequencer->CancelCalls("flash");
    EXPECT_FALSE(sequencer->IsCallPending("flash"));

    Time::SetScale(0.0f);
    RunFrames(60);
    EXPECT_TRUE(Journal::Take().empty());
    Time::SetScale(1.0f);
    RunFrames(15);
    EXPECT_EQ(Journal::Take(), (Entries{"early"}));
    RunFrames(15);
    // The 60 paused frames do not count towards the 0.5 seconds, but they do count as frames: 60
    // plus the 30 that the delay needs gives 90.
    EXPECT_EQ(Journal::Take(), (Entries{"respawn 90", "respawn 90"}));
    EXPECT_FALSE(sequencer->IsCallPending("respawn"));

    sequencer->CallAfter(0.1f, "a", [] { Journal::Note("a"); });
    sequencer->CallAfter(0.1f, "b", [] { Journal::Note("b"); });
    sequencer->CancelAllCalls();
    RunFrames(30);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST(SceneDelayedCalls, DieWithTheirOwner) {
    const Handle<Sequencer> sequencer = MakeSequencer();
    sequencer->CallAfter(0.1f, "boom", [] { Journal::Note("boom"); });
    // The owner goes at the end of the first frame, well before the call would be due on the
    // sixth, so the call never runs.
    sequencer->Object().Destroy();
    RunFrames(30);
    EXPECT_TRUE(Journal::Take().empty());
}
