/*
 * Pins down when and in which order the scene calls a behaviour's hooks. The behaviours below
 * write a line to the shared journal as their hooks run, and a test compares those lines with the
 * exact list it expects. Journal::Take also empties the journal, so each check covers just what
 * happened since the one before. Hooks that fire inside Add or SetActive are therefore checked
 * before a frame is run, and the others after RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// Game code assumes that hooks have run by the time Add or SetActive returns, and that the frame reaches
// behaviours in their class's order. A mistake in either shows up only as a car that misses its first input.

namespace {

using Entries = std::vector<std::string>;

// Entries start with the object's name, so one list shows both which hook ran and on which object.
class Noter : public Behaviour {
public:
    std::string Label() const { return Object().Name(); }

protected:
    void OnCreate() override { Journal::Note("{} create", Label()); }
    void OnEnable() override { Journal::Note("{} enable", Label()); }
    void OnDisable() override { Journal::Note("{} disable", Label()); }
    void OnStart() override { Journal::Note("{} start", Label()); }
    void OnDestroy() override { Journal::Note("{} destroy", Label()); }
    void OnFrame() override { Journal::Note("{} frame", Label()); }
    void OnLateFrame() override { Journal::Note("{} late", Label()); }
};

// The order is a template argument, so each value makes a class of its own. Only the frame hook is
// noted, which keeps create, enable and start out of the expected lists.
template <int order>
class OrderedNoter final : public Behaviour {
    int Order() const override { return order; }
    void OnFrame() override { Journal::Note("{} frame", Object().Name()); }
};

// On its first frame it hangs a new noter into the scene.
class Spawner final : public Behaviour {
    void OnFrame() override {
        // The exchange returns the old value and sets the flag in one step, so the object is made
        // on the first frame only.
        if (!std::exchange(spawned, true)) SceneObject::Create("Spawned")->Add<Noter>();
    }
    bool spawned = false;
};

}  // namespace

TEST(SceneActivation, RunsCreateAndEnableInsideAddAndStartBeforeTheFirstFrame) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->Add<Noter>();
    EXPECT_EQ(Journal::Take(), (Entries{"Car create", "Car enable"}));

    // Start comes once, ahead of the first frame hook; the second frame goes straight to frame and
    // late.
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Car start", "Car frame", "Car late", "Car frame", "Car late"}));
}

TEST(SceneActivation, AnInactiveObjectHoldsItsHooksUntilItIsActivated) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    // Switched off before the component is added, as Add on an active object would run create and
    // enable at once.
    car->SetActive(false);
    const Handle<Noter> noter = car->Add<Noter>();
    RunFrames(1);
    EXPECT_TRUE(Journal::Take().empty());
    // It can be found and called before its hooks ran.
    EXPECT_EQ(car->Get<Noter>(), noter);
    EXPECT_EQ(noter->Label(), "Car");
    EXPECT_FALSE(noter->IsRunning());

    car->SetActive(true);
    EXPECT_EQ(Journal::Take(), (Entries{"Car create", "Car enable"}));
    EXPECT_TRUE(noter->IsRunning());
}

TEST(SceneActivation, IsRecursiveParentsFirstAndIgnoresThePresentState) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetActive(false);
    const Handle<SceneObject> body = SceneObject::Create("Body", car);
    const Handle<SceneObject> gun = SceneObject::Create("Gun", body);
    // The root is inactive, so these adds leave nothing in the journal and all the hooks wait for
    // the activation below.
    for (SceneObject* object : {car.Get(), body.Get(), gun.Get()}) object->Add<Noter>();
    EXPECT_FALSE(gun->IsActive());
    // An object's own flag stays set while an inactive parent keeps it from being active.
    EXPECT_TRUE(gun->IsActiveSelf());

    car->SetActive(true);
    // Each object finishes both create and enable before its child begins, so a child's hooks can
    // count on a parent that is ready.
    EXPECT_EQ(Journal::Take(), (Entries{"Car create", "Car enable", "Body create", "Body enable",
                                        "Gun create", "Gun enable"}));
    // The car and the body are already active, so neither call may run a hook a second time.
    car->SetActive(true);
    body->SetActive(true);
    EXPECT_TRUE(Journal::Take().empty());

    body->SetActive(false);
    EXPECT_EQ(Journal::Take(), (Entries{"Body disable", "Gun disable"}));
    EXPECT_FALSE(gun->IsActive());
    RunFrames(1);
    // Body and gun were enabled but switched off before a frame ran, so they never get a start.
    EXPECT_EQ(Journal::Take(), (Entries{"Car start", "Car frame", "Car late"}));
}

TEST(SceneActivation, ADisabledComponentIsCreatedButNotEnabled) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetActive(false);
    const Handle<Noter> noter = car->Add<Noter>();
    noter->SetEnabled(false);
    car->SetActive(true);
    // Creation follows the object's activation, while enable waits for the component's own switch.
    EXPECT_EQ(Journal::Take(), (Entries{"Car create"}));
    RunFrames(1);
    EXPECT_TRUE(Journal::Take().empty());
    noter->SetEnabled(true);
    RunFrames(1);
    // Create is not repeated here, since it already ran; the late enabling brings enable, then
    // start in the next frame.
    EXPECT_EQ(Journal::Take(), (Entries{"Car enable", "Car start", "Car frame", "Car late"}));
}

TEST(SceneHookOrder, FollowsTheClassOrderAndThenTheOrderOfEnabling) {
    // The objects are made in a different order from the expected one, so creation order alone
    // can't pass the test. The two controllers share an order value, and the one enabled first
    // goes first.
    SceneObject::Create("Weapons")->Add<OrderedNoter<HookOrder::normal>>();
    SceneObject::Create("Pad")->Add<OrderedNoter<HookOrder::touchPad>>();
    SceneObject::Create("Vehicle")->Add<OrderedNoter<HookOrder::vehicles>>();
    const Handle<SceneObject> flags = SceneObject::Create("Flags");
    flags->Add<OrderedNoter<HookOrder::inputFlags>>();
    SceneObject::Create("Camera")->Add<OrderedNoter<HookOrder::cameras>>();
    SceneObject::Create("Controller")->Add<OrderedNoter<HookOrder::controllers>>();
    SceneObject::Create("Second controller")->Add<OrderedNoter<HookOrder::controllers>>();
    const Entries expected{"Flags frame",   "Pad frame",     "Controller frame", "Second controller frame",
                           "Vehicle frame", "Weapons frame", "Camera frame"};
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), expected);
    // A second frame must give the same list, so the order holds beyond the frame in which the
    // behaviours start.
    RunFrames(1);
    EXPECT_EQ(Journal::Take(), expected);

    // Re-enabled, it goes behind the others of its order.
    const Handle<SceneObject> first = Scene::Find("Controller");
    // Switching off and on counts as enabling anew, which moves it behind the second controller
    // but not past the vehicle, whose order is later.
    first->SetActive(false);
    first->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Journal::Take(),
              (Entries{"Flags frame", "Pad frame", "Second controller frame", "Controller frame",
                       "Vehicle frame", "Weapons frame", "Camera frame"}));
}

TEST(SceneHookOrder, AComponentAddedDuringFrameHooksGetsItsLateHookInThatFrame) {
    SceneObject::Create("Spawner")->Add<Spawner>();
    RunFrames(1);
    // Create and enable run inside Add, in the middle of the frame hooks. Start and late follow in
    // the same frame, but the frame hook does not.
    EXPECT_EQ(Journal::Take(),
              (Entries{"Spawned create", "Spawned enable", "Spawned start", "Spawned late"}));
    RunFrames(1);
    // From the next frame on it gets both hooks, with no second start. No other object appears, as
    // the spawner acts just once.
    EXPECT_EQ(Journal::Take(), (Entries{"Spawned frame", "Spawned late"}));
}
