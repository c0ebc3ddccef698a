#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// Damage reads contact records and pickups count trigger entries. A record that names the wrong object or
// carries the velocity after the solver, or an entry that fires twice or never, breaks them without a sound.

namespace {

using Entries = std::vector<std::string>;
using PhysicsTouches = PhysicsTest;

class Toucher final : public Behaviour, public ContactListener, public TriggerListener {
public:
    std::vector<Contact> begun, ended;
    int stays = 0;

private:
    void OnContactBegin(const Contact& aContact) override { begun.push_back(aContact); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& aContact) override { ended.push_back(aContact); }
    void OnTriggerEnter(Collider& anOther) override {
        Journal::Note("{} enter {}", Object().Name(), anOther.Object().Name());
    }
    void OnTriggerExit(Collider& anOther) override {
        Journal::Note("{} exit {}", Object().Name(), anOther.Object().Name());
    }
};

}  // namespace

TEST_F(PhysicsTouches, ARadiusOneSphereAt75UnitsASecondEntersAThinTriggerOnce) {
    // Starting points a fraction of a step apart, so that every phase of crossing the gate comes up.
    for (const float start : {0.0f, 0.31f, 0.62f, 0.93f, 1.24f}) {
        SCOPED_TRACE(start);
        const Handle<SceneObject> gate = Box("Gate", {0, 0, 10}, {6, 6, 0.1f});
        gate->Get<BoxCollider>()->SetTrigger(true);
        gate->Add<Toucher>();
        const Handle<SceneObject> ball = Ball("Ball", {0, 0, start}, 1.0f);
        ball->Add<Toucher>();
        Body(*ball)->SetVelocity({0, 0, 75});
        RunFrames(30);
        EXPECT_EQ(Journal::Take(),
                  (Entries{"Gate enter Ball", "Ball enter Gate", "Gate exit Ball", "Ball exit Gate"}));
        gate->DestroyNow();
        ball->DestroyNow();
    }
}

TEST_F(PhysicsTouches, ATriggerMovesWithItsParentSeesTeleportsAndFiresAgainWhenReactivated) {
    const Handle<SceneObject> pickup = SceneObject::Create("Pickup");
    const Handle<SceneObject> zone = Ball("Zone", {0, 0, 0}, 1.0f, pickup);
    zone->Get<SphereCollider>()->SetTrigger(true);
    zone->Add<Toucher>();
    const Handle<SceneObject> car = Box("Car", {0, 0, 20}, {1, 1, 1});
    Body(*car);
    RunFrames(2);
    EXPECT_TRUE(Journal::Take().empty());

    pickup->SetPosition({0, 0, 20});  // the trigger goes to the car
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Zone enter Car"}));
    car->SetPosition({0, 0, 40});  // the car leaves by teleport
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Zone exit Car"}));
    car->SetPosition({0, 0, 20});
    car->Get<RigidBody>()->SetKinematic(true);
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Zone enter Car"}));

    zone->SetActive(false);
    RunFrames(2);
    zone->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Zone enter Car"}));
}

// A ball falls at a steady 6 units a second onto a floor. Its collider hangs below the body's object, so the
// records must tell the collider's object and the body's object apart.
TEST_F(PhysicsTouches, ContactRecordsGoToBothSidesWithTheVelocityFromBeforeTheSolver) {
    const Handle<SceneObject> floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const Handle<Toucher> floorSide = floor->Add<Toucher>();
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetPosition({0, 1, 0});
    const Handle<RigidBody> body = Body(*car);
    const Handle<SceneObject> hull = Ball("Hull", {0, 1, 0}, 0.5f, car);
    const Handle<Toucher> carSide = car->Add<Toucher>();
    body->SetVelocity({0, -6, 0});

    for (int frame = 0; frame < 30 && carSide->begun.empty(); ++frame) RunFrames(1);
    ASSERT_EQ(carSide->begun.size(), 1u);
    ASSERT_EQ(floorSide->begun.size(), 1u);

    const Contact& onCar = carSide->begun[0];
    EXPECT_TRUE(Near(onCar.normal, {0, 1, 0}, 1e-3f));  // from the floor towards the car
    EXPECT_TRUE(Near(onCar.relativeVelocity, {0, 6, 0}, 1e-4f));
    EXPECT_NEAR(onCar.point.y, 0.0f, 0.1f);
    EXPECT_EQ(onCar.ownCollider, hull->Get<SphereCollider>());
    EXPECT_EQ(onCar.collider, floor->Get<BoxCollider>());
    EXPECT_EQ(onCar.colliderObject, floor);
    EXPECT_EQ(onCar.object, floor);
    EXPECT_FALSE(onCar.body);

    const Contact& onFloor = floorSide->begun[0];
    EXPECT_TRUE(Near(onFloor.normal, {0, -1, 0}, 1e-3f));
    EXPECT_TRUE(Near(onFloor.relativeVelocity, {0, -6, 0}, 1e-4f));
    EXPECT_EQ(onFloor.colliderObject, hull);
    EXPECT_EQ(onFloor.object, car);
    EXPECT_EQ(onFloor.body, body);

    // While it presses on, the contact stays; lifted away, it ends on both sides, once.
    Physics::SetGravity({0, -10, 0});
    RunFrames(5);
    EXPECT_GT(carSide->stays, 0);
    EXPECT_EQ(carSide->begun.size(), 1u);
    car->SetPosition({0, 10, 0});
    RunFrames(2);
    EXPECT_EQ(carSide->ended.size(), 1u);
    EXPECT_EQ(floorSide->ended.size(), 1u);

    // The record is a copy: it outlives what it names, whose handles then read as none.
    const Contact kept = floorSide->begun[0];
    car->DestroyNow();
    EXPECT_FALSE(kept.object);
    EXPECT_FALSE(kept.body);
}

TEST_F(PhysicsTouches, KinematicBodiesGetContactsToo) {
    const Handle<SceneObject> ram = Box("Ram", {0, 0, 0}, {1, 1, 1});
    Body(*ram)->SetKinematic(true);
    const Handle<Toucher> ramSide = ram->Add<Toucher>();
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 3}, 0.5f);
    Body(*ball)->SetVelocity({0, 0, -6});
    const Handle<Toucher> ballSide = ball->Add<Toucher>();
    RunFrames(30);
    EXPECT_EQ(ramSide->begun.size(), 1u);
    EXPECT_EQ(ballSide->begun.size(), 1u);
    EXPECT_EQ(ramSide->begun.at(0).object, ball);
    EXPECT_TRUE(ballSide->begun.at(0).body->IsKinematic());
}

TEST_F(PhysicsTouches, WhenAColliderGoesWhileTouchingTheOtherSideGetsItsEnd) {
    Physics::SetGravity({0, -10, 0});
    const Handle<SceneObject> floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const Handle<Toucher> floorSide = floor->Add<Toucher>();
    const Handle<SceneObject> ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
    Body(*ball);
    RunFrames(10);
    ASSERT_EQ(floorSide->begun.size(), 1u);
    ball->DestroyNow();
    RunFrames(2);
    ASSERT_EQ(floorSide->ended.size(), 1u);
    EXPECT_FALSE(floorSide->ended[0].collider);
    EXPECT_FALSE(floorSide->ended[0].object);
    EXPECT_EQ(floorSide->ended[0].ownCollider, floor->Get<BoxCollider>());
}
