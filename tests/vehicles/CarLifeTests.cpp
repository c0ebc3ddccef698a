#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/data/DataFiles.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/VehiclesComponents.h"

namespace {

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
