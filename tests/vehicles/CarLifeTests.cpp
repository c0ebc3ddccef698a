#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/data/DataFiles.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/VehiclesComponents.h"
#include "vehicles/effects/CarOnFireScript.h"
#include "vehicles/parts/DrillHeadCollisionScript.h"

namespace {

// Holds a car's speed share at full, as if it drove flat out while it stands, after the car's own frame.
class FlatOut final : public Behaviour {
    void OnLateFrame() override { Object().Get<CarScript>()->settings.currentSpeedPerc = 1.0f; }
};

// An opponent's A7 beside a road on flat ground, in a race that is under way, and a heavy block that can be
// thrown at it.
class CarLifeTest : public testing::Test {
protected:
    void SetUp() override {
        InstallFlatGround();
        DataFiles::Load(DataFiles::vehicles, Data::vehicles);
        RegisterVehiclesComponents();
        // A straight road along +z past the car, 20 wide.
        std::vector<Vector3> line;
        for (int i = 0; i < 40; ++i) line.push_back({0.0f, 0.0f, -200.0f + 10.0f * static_cast<float>(i)});
        Tracks::currentTrackData.waypoints = WaypointLoop(line);
        ChallengeData& challenge = Challenges::currentChallengeData;
        challenge.challengeType = ChallengeTypes::Battle;
        challenge.challengeState = ChallengeStates::Active;
        challenge.aiRespawnDelay = 1000;
        challenge.aiHealthMultiplier = 1.0f;
        VehicleData data = Vehicles::Get("A7");
        data.isAI = true;
        SpawnData spawn;
        spawn.position = {10.0f, 0.3f, 0.0f};
        car = Vehicles::Create(challenge, data, Vehicles::Controller::Empty, spawn, false).As<CarScript>();
        car->FreezeVehicle(false);
        RunSeconds(1.0f);  // settle on the springs
    }

    Handle<SceneObject> ThrowBlock(Vector3 aFrom, Vector3 aVelocity) {
        const Handle<SceneObject> block = SceneObject::Create("Block");
        block->SetPosition(aFrom);
        block->Add<BoxCollider>()->SetBox({}, {1.5f, 1.5f, 1.5f});
        const Handle<RigidBody> body = block->Add<RigidBody>();
        body->SetMass(6000.0f);
        body->useGravity = false;
        body->SetVelocity(aVelocity);
        return block;
    }

    Handle<CarScript> car;
};

}  // namespace

TEST_F(CarLifeTest, ARamCostsHealthByItsSpeedAlongTheContact) {
    const float full = car->data.health;
    ASSERT_GT(full, 0.0f);
    ThrowBlock({20.0f, 0.9f, 0.0f}, {-30.0f, 0.0f, 0.0f});
    RunSeconds(0.6f);
    const float lost = full - car->data.health;
    RecordProperty("healthLost", fmt::format("{:.3f}", lost));
    // Head on at 30 along the normal: 30 x 0.0416675, give or take what the car's own motion adds.
    EXPECT_GT(lost, 0.8f);
    EXPECT_LT(lost, 3.0f);
    EXPECT_FALSE(car->destroyed);
}

TEST_F(CarLifeTest, DiesOnceAndComesBackOnTheRoadAfterItsDelay) {
    SceneObject& object = car->Object();
    ASSERT_GT(car->data.maxHealth, 0.0f);
    DamageData hit{.type = DamageTypes::Vehicle, .target = &object, .damage = 10000.0f};
    EXPECT_TRUE(car->Damage(hit));
    EXPECT_TRUE(car->destroyed);
    EXPECT_FLOAT_EQ(car->data.health, 0.0f);
    EXPECT_FALSE(object.IsActiveSelf());
    const int wrecks = Scene::ObjectCount();
    EXPECT_FALSE(car->Damage(hit));  // a second hit on the wreck changes nothing
    EXPECT_EQ(Scene::ObjectCount(), wrecks);

    RunSeconds(0.5f);
    EXPECT_FALSE(object.IsActiveSelf());
    RunSeconds(1.0f);
    ASSERT_TRUE(object.IsActiveSelf());
    EXPECT_FALSE(car->destroyed);
    EXPECT_FLOAT_EQ(car->data.health, car->data.maxHealth);
    EXPECT_EQ(car->data.damageState, 0);
    RunSeconds(1.0f);  // it lands and settles where the driving line is
    EXPECT_GT(Dot(object.Up(), Vector3::up), 0.99f);
    EXPECT_LT(std::abs(object.Position().y), 0.5f);
}

TEST_F(CarLifeTest, BurningWheelsCostEighteenASecondUntilTwoSecondsAfterTheLastTouch) {
    SceneObject& object = car->Object();
    const Handle<SceneObject> front = object.Find("A7Wheel_LF");
    const Handle<SceneObject> back = object.Find("A7Wheel_RB1");
    ASSERT_TRUE(front && back);
    VehicleData data = Vehicles::Get("A7");
    data.isAI = true;
    SpawnData far;
    far.position = {-40.0f, 0.3f, 0.0f};
    const Handle<VehicleScript> arsonist =
        Vehicles::Create(Challenges::currentChallengeData, data, Vehicles::Controller::Empty, far, false);
    const float full = car->data.health;
    car->LiarLiarWheelOnFire(arsonist.Get(), *front);
    RunSeconds(0.5f);
    car->LiarLiarWheelOnFire(arsonist.Get(), *back);  // a second fire, but no more damage
    car->LiarLiarWheelOnFire(arsonist.Get(), *front);
    ASSERT_TRUE(car->carOnFireScript);
    EXPECT_EQ(car->carOnFireScript->fireObjects.size(), 2u);
    RunSeconds(1.0f);
    EXPECT_NEAR(full - car->data.health, 1.5f * 18.0f, 0.7f);
    RunSeconds(1.2f);  // two seconds after the last touch the fire is out
    EXPECT_FALSE(car->carOnFireScript);
    const float burnt = car->data.health;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(car->data.health, burnt);
}

TEST_F(CarLifeTest, TheGearboxClimbsWithTheThrottleAndNeverLeavesItsRange) {
    const Handle<TestController> pedal = car->Object().Add<TestController>();
    pedal->type = Vehicles::Controller::User;
    car->controller = pedal;
    CarSound& sound = car->sound;
    const struct {
        float speedPerc, throttle;
        int gear;
    } steps[] = {
        {0.5f, 0.0f, 1},                                    // no throttle, no shift up
        {0.5f, 1.0f, 2}, {0.5f, 1.0f, 3}, {0.5f, 1.0f, 3},  // up to the gear for half the speed
        {1.2f, 1.0f, 4}, {1.2f, 1.0f, 5}, {1.2f, 1.0f, 6}, {1.2f, 1.0f, 6},  // and no higher than six
        {0.1f, 0.0f, 5}, {0.0f, 0.0f, 4}, {0.0f, 0.0f, 3}, {0.0f, 0.0f, 2}, {0.0f, 0.0f, 1}, {0.0f, 0.0f, 1},
    };
    for (const auto& step : steps) {
        car->settings.currentSpeedPerc = step.speedPerc;
        pedal->verAxis = step.throttle;
        sound.Update();
        EXPECT_EQ(sound.currentGear, step.gear) << step.speedPerc << " " << step.throttle;
    }
    // The volume follows the throttle within one frame: full on it, half off it.
    pedal->verAxis = 1.0f;
    sound.Update();
    EXPECT_NEAR(sound.currentVolume, 0.995f, 1e-4f);
    pedal->verAxis = 0.0f;
    sound.Update();
    EXPECT_NEAR(sound.currentVolume, 0.50495f, 1e-4f);
}

TEST_F(CarLifeTest, ADrillHeadBoresIntoWhatItMeetsButNotIntoItsOwnCar) {
    // The A7 stands in for the drill vehicle: a head on its nose, turning with the car's speed.
    SceneObject& drill = car->Object();
    const Handle<SceneObject> head = SceneObject::Create("DrillHead", &drill);
    head->SetLocalPosition({0.0f, 0.6f, 2.6f});
    head->Add<MeshRenderer>()->mesh = Resources::Load<Mesh>("3D/Cars/A7#A7Proxy");
    head->SetLocalScale({0.3f, 0.3f, 0.3f});
    const Handle<DrillHeadCollisionScript> bit = head->Add<DrillHeadCollisionScript>();
    bit->Initialize(*car);
    drill.Add<FlatOut>();
    RunSeconds(0.5f);
    EXPECT_FALSE(bit->hitObject) << "the head touched " << bit->hitObject->Name();

    VehicleData data = Vehicles::Get("A7");
    data.isAI = true;
    SpawnData ahead;
    ahead.position = {10.0f, 0.3f, 12.0f};
    const Handle<VehicleScript> victim =
        Vehicles::Create(Challenges::currentChallengeData, data, Vehicles::Controller::Empty, ahead, false);
    victim->FreezeVehicle(false);
    RunSeconds(0.5f);
    const float full = victim->data.health;
    victim->rigidBody->SetVelocity({0.0f, 0.0f, -12.0f});
    RunSeconds(1.0f);
    // A full-speed bite is 200, more than an A7 can take; its wreck then bumps the head too.
    ASSERT_TRUE(bit->hitObject);
    EXPECT_LT(full, 200.0f);
    EXPECT_TRUE(victim->destroyed);
}
