/*
 * Checks what happens when objects and components are destroyed, stripped or deactivated from
 * inside their own hooks and routines, or from those of others. Witness notes its hooks in the
 * Journal, Actor runs one given action in its frame hook, and SelfDestructor runs one in the
 * middle of a routine. The tests then compare the exact order of notes, so a hook that runs twice,
 * too late or not at all shows up as a difference. Destroy takes effect at the end of the frame
 * and DestroyNow inside the call. The handle tests check that a handle to something gone reads as
 * none and raises when it is followed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// Hooks and routines destroy, strip and switch off objects all the time, also their own. These cases are the
// ones that would free memory that is still on the stack, or run a hook on something already gone; the
// sanitizer build turns either into a failure.

namespace {

using Entries = std::vector<std::string>;

class Witness : public Behaviour {
protected:
    void OnDisable() override { Journal::Note("{} disable", Object().Name()); }
    void OnDestroy() override { Journal::Note("{} destroy", Object().Name()); }
    void OnFrame() override { Journal::Note("{} frame", Object().Name()); }
};

// Does to its target, in its frame hook, whatever the test asks.
class Actor final : public Witness {
public:
    std::function<void(Actor&)> act;

private:
    // Puts the action ahead of the frame hooks of plain Witnesses, whatever the order of creation.
    // In the first test the car is created before the actor, yet "Actor frame" is noted first.
    int Order() const override { return HookOrder::controllers; }
    void OnFrame() override {
        Witness::OnFrame();
        // Taking the function out of the member first makes the action run once. It also keeps the
        // closure alive in a temporary until the call returns, even if the action destroys this
        // component.
        if (act) std::exchange(act, nullptr)(*this);
    }
};

// Acts on its own object from inside a routine, and notes how far the routine came.
class SelfDestructor final : public Witness {
public:
    std::function<void(SelfDestructor&)> act;

    // Runs up to the co_await inside StartRoutine, so "before" and "after" are noted before that
    // call returns. "resumed" appears only if the routine is given another frame.
    Routine Countdown() {
        Journal::Note("before");
        // The action must be set before the routine starts, as calling an empty std::function
        // throws.
        act(*this);
        Journal::Note("after");
        co_await NextFrame();
        Journal::Note("resumed");
    }

private:
    // Keeps the frame notes of Witness out of the journal, so the expected lists hold only the
    // routine's steps and the teardown hooks.
    void OnFrame() override {}
};

}  // namespace

TEST(SceneDestruction, WaitsForTheEndOfTheFrameAndTakesTheChildrenAlong) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<SceneObject> wheel = SceneObject::Create("Wheel", car);
    car->Add<Witness>();
    wheel->Add<Witness>();
    const Handle<Actor> actor = SceneObject::Create("Actor")->Add<Actor>();
    actor->act = [car](Actor&) {
        car->Destroy();
        car->Destroy();  // harmless twice
        Journal::Note("car alive {}", car.Get() != nullptr);
    };
    RunFrames(1);
    // Car and Wheel still get their frame hooks after the Destroy call, and the teardown follows
    // once the hooks are through. The parent goes before its child, and disable comes before
    // destroy, once for each despite the second call.
    EXPECT_EQ(Journal::Take(), (Entries{"Actor frame", "car alive true", "Car frame", "Wheel frame",
                                        "Car disable", "Car destroy", "Wheel disable", "Wheel destroy"}));
    EXPECT_FALSE(car);
    EXPECT_FALSE(wheel);
    EXPECT_EQ(Scene::ObjectCount(), 1);
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), (Entries{"Actor frame"}));
}

TEST(SceneDestruction, ATimedDestroyComesOnTheFirstFrameAtOrAfterItsTime) {
    const Handle<SceneObject> wreck = SceneObject::Create("Wreck");
    wreck->DestroyAfter(0.5f);
    // A frame here is a sixtieth of a second, so 0.5 seconds are reached on frame 30: the wreck is
    // still there after 29 and gone after one more.
    RunFrames(29);
    EXPECT_TRUE(wreck);
    RunFrames(1);
    EXPECT_FALSE(wreck);
}

TEST(SceneDestruction, StrippingFromAHookLeavesTheObjectAndItsOtherComponents) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<Witness> stripped = car->Add<Witness>();
    const Handle<Actor> actor = car->Add<Actor>();
    actor->act = [stripped](Actor&) { stripped->Destroy(); };
    RunFrames(1);
    EXPECT_FALSE(stripped);
    EXPECT_TRUE(car);
    EXPECT_EQ(car->GetAll<Component>().size(), 1u);
    // Both components sit on Car, so "Car frame" comes once from the Actor and once from the
    // Witness, which is already marked for removal but stays until the frame ends. The single
    // disable and destroy belong to the Witness.
    EXPECT_EQ(Journal::Take(), (Entries{"Car frame", "Car frame", "Car disable", "Car destroy"}));
}

TEST(SceneDestruction, AComponentCanDestroyItselfAtOnceFromItsOwnMethod) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<Actor> actor = car->Add<Actor>();
    actor->act = [](Actor& self) {
        // The hooks run inside the first call. The second finds the component already gone and
        // adds no notes.
        self.DestroyNow();
        self.DestroyNow();
        // Detached at once, and still readable until the frame ends.
        Journal::Note("still here, attached {}", self.Object().Get<Actor>() != nullptr);
    };
    RunFrames(1);
    EXPECT_FALSE(actor);
    EXPECT_EQ(Journal::Take(),
              (Entries{"Car frame", "Car disable", "Car destroy", "still here, attached false"}));
    RunFrames(1);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST(SceneDestruction, AnObjectDestroyedAtOnceInsideItsOwnHookFinishesTheHookSafely) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    SceneObject::Create("Wheel", car)->Add<Witness>();
    const Handle<Actor> actor = car->Add<Actor>();
    actor->act = [](Actor& self) {
        // The teardown of car and wheel is complete when this returns, yet the name can still be
        // read on the next line, because the object's memory is held until the frame ends.
        self.Object().DestroyNow();
        Journal::Note("{} finished", self.Object().Name());
    };
    RunFrames(1);
    EXPECT_FALSE(car);
    EXPECT_EQ(Journal::Take(), (Entries{"Car frame", "Car disable", "Car destroy", "Wheel disable",
                                        "Wheel destroy", "Car finished"}));
    RunFrames(1);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST(SceneDestruction, DeactivatingFromAHookStopsTheLaterHooksOfThatFrame) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->Add<Witness>();
    const Handle<Actor> actor = SceneObject::Create("Actor")->Add<Actor>();
    actor->act = [target](Actor&) {
        // OnDisable runs inside this call, so its note comes before "returned". The target's own
        // frame hook was still to come in this frame and is skipped.
        target->SetActive(false);
        Journal::Note("returned");
    };
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Actor frame", "Target disable", "returned", "Actor frame"}));
}

TEST(SceneDestruction, FromInsideARoutineTheRoutineRunsOnToItsNextWaitAndEnds) {
    // A destroy that waits for the end of the frame leaves the routine one more frame, like everything else.
    const struct {
        const char* name;
        std::function<void(SelfDestructor&)> act;
        // The first list is what is noted before StartRoutine returns, the second what the frames
        // after it add. Only the plain destroy has a later part: the routine resumes in the next
        // frame, and the teardown follows at the end of that frame.
        Entries inside, later;
    } cases[] = {
        {"destroy now",
         [](SelfDestructor& self) { self.Object().DestroyNow(); },
         {"before", "Owner disable", "Owner destroy", "after"},
         {}},
        {"destroy",
         [](SelfDestructor& self) { self.Object().Destroy(); },
         {"before", "after"},
         {"resumed", "Owner disable", "Owner destroy"}},
        {"strip now",
         [](SelfDestructor& self) { self.DestroyNow(); },
         {"before", "Owner disable", "Owner destroy", "after"},
         {}},
        {"deactivate",
         [](SelfDestructor& self) { self.Object().SetActive(false); },
         {"before", "Owner disable", "after"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<SceneObject> owner = SceneObject::Create("Owner");
        const Handle<SelfDestructor> self = owner->Add<SelfDestructor>();
        self->act = c.act;
        self->StartRoutine(self->Countdown());
        EXPECT_EQ(Journal::Take(), c.inside);
        RunFrames(3);
        if (owner) owner->SetActive(true);  // reactivation does not bring the routine back
        RunFrames(3);
        EXPECT_EQ(Journal::Take(), c.later);
        // The owner outlives the "strip now" and "deactivate" cases, so it is removed here, and
        // the notes of that removal are dropped before the next case starts.
        if (owner) owner->DestroyNow();
        RunFrames(1);
        Journal::Take();
    }
}

TEST(SceneHandles, ReadAsNoneOnceTheTargetIsGoneAndRaiseWhenFollowed) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<Witness> witness = car->Add<Witness>();
    // A handle converted to a base class must notice the destruction just like the one it was made
    // from.
    const Handle<Component> asComponent = witness;
    car->DestroyNow();
    Journal::Take();
    for (bool alive : {car.Get() != nullptr, witness.Get() != nullptr, asComponent.Get() != nullptr})
        EXPECT_FALSE(alive);
    // Get returns null for a missing target, while the arrow raises an error with this text.
    EXPECT_EQ(ErrorOf([&] { car->Name(); }),
              "followed a handle to a SceneObject that is missing or was destroyed");
    EXPECT_NE(ErrorOf([&] { witness->IsEnabled(); }), "");
    // Lets the frame end, so that the destroyed car's memory is released and its slot can be used
    // again.
    RunFrames(1);

    // The freed slot goes to a new object, and the old handle must not find it.
    const Handle<SceneObject> successor = SceneObject::Create("Successor");
    EXPECT_TRUE(successor);
    EXPECT_FALSE(car);
    EXPECT_EQ(Handle<SceneObject>(), nullptr);
    EXPECT_NE(ErrorOf([] { Handle<Witness>()->IsEnabled(); }), "");
}

TEST(SceneHandles, AHandleRaisedInsideAHookIsCountedAndTheFrameGoesOn) {
    const Handle<SceneObject> gone = SceneObject::Create("Gone");
    gone->DestroyNow();
    const Handle<Actor> actor = SceneObject::Create("Actor")->Add<Actor>();
    SceneObject::Create("Later")->Add<Witness>();
    // Following the stale handle raises in the middle of the actor's hook. The error is counted
    // under the actor's name, and the hook of Later still runs in the same frame.
    actor->act = [gone](Actor&) { gone->SetActive(true); };
    RunFrames(1);
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_TRUE(Contains(Faults::Last(), "Actor"));
    EXPECT_EQ(Journal::Take(), (Entries{"Actor frame", "Later frame"}));
}
