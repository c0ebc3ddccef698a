#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/GameInputs.h"
#include "support/TestSupport.h"
#include "vehicles/HorseScript.h"
#include "vehicles/VehiclesComponents.h"
#include "vehicles/controllers/HorseUserController.h"

namespace {

// A box from `aMin` to `aMax`, every vertex on one bone when `aBone` is given.
Asset<Mesh> Box(Vector3 aMin, Vector3 aMax, const char* aBone = nullptr) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        mesh->positions.push_back(
            {i & 1 ? aMax.x : aMin.x, i & 2 ? aMax.y : aMin.y, i & 4 ? aMax.z : aMin.z});
    }
    mesh->parts = {{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}};
    if (aBone) {
        mesh->boneNames = {aBone};
        mesh->bindPoses = {Affine{}};
        mesh->skin.assign(8, Mesh::BoneWeights{{0, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}});
    }
    mesh->Changed();
    return mesh;
}

// The horse's shape without its art: a stiff body that lends bounds, a skinned stand-in on a small skeleton
// with one clip per gait, and the dummies that the set-up looks for.
Handle<SceneObject> StandInHorse() {
    const Handle<SceneObject> root = SceneObject::Create("Horse_Prefab");
    const Handle<SceneObject> body = SceneObject::Create("Horse", root.Get());
    body->Add<MeshRenderer>()->mesh = Box({-0.4f, 0.8f, -1.1f}, {0.4f, 1.8f, 1.1f});
    const Handle<SceneObject> model = SceneObject::Create("HorseMedium", root.Get());
    const Handle<SceneObject> bip = SceneObject::Create("HorseMedium Bip", model.Get());
    SceneObject::Create("HorseMedium Spine", bip.Get());
    model->Add<SkinnedMeshRenderer>()->mesh =
        Box({-0.4f, -1.1f, 0.8f}, {0.4f, 1.1f, 1.8f}, "HorseMedium Spine");
    const Handle<AnimationPlayer> player = model->Add<AnimationPlayer>();
    for (const auto state : {HorseScript::States::Idle, HorseScript::States::Walk, HorseScript::States::Trot,
                             HorseScript::States::Gallop, HorseScript::States::Airborne}) {
        AnimationClip clip;
        clip.name = HorseScript::ClipName(state);
        clip.length = 1.0f;
        player->clips.push_back(clip);
    }
    SceneObject::Create("HorseSmoke_Dummy", body.Get());
    return root;
}

class HorseTest : public testing::Test {
protected:
    void SetUp() override {
        InstallFlatGround();
        RegisterVehiclesComponents();
        std::vector<Vector3> line;
        for (int i = 0; i < 60; ++i) line.push_back({0.0f, 0.0f, -100.0f + 10.0f * static_cast<float>(i)});
        Tracks::currentTrackData.waypoints = WaypointLoop(line);
        Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
        Challenges::currentChallengeData.challengeState = ChallengeStates::Active;

        VehicleData data;
        data.key = data.vehicle = data.name = "Horse";
        data.settings.maxSpeed = 14.0f;
        data.settings.noWheels = true;
        const Handle<SceneObject> object = StandInHorse();
        horse = object->Add<HorseScript>();
        SpawnData spawn;
        spawn.position = {0.0f, 0.1f, 0.0f};
        horse->Initialize(data, Vehicles::Controller::Empty, spawn, false);
        rider = object->Add<TestController>();
        rider->type = Vehicles::Controller::User;
        horse->controller = rider;
        horse->allowInput = true;
        horse->FreezeVehicle(false);
        RunSeconds(1.0f);  // on its feet
    }

    Handle<HorseScript> horse;
    Handle<TestController> rider;
};

}  // namespace

TEST_F(HorseTest, GoesThroughItsGaitsWithTheThrottle) {
    EXPECT_TRUE(horse->motor->IsGrounded());
    EXPECT_EQ(horse->state, HorseScript::States::Idle);
    const struct {
        float throttle;
        HorseScript::States gait;
    } steps[] = {{0.1f, HorseScript::States::Walk},
                 {0.3f, HorseScript::States::Trot},
                 {1.0f, HorseScript::States::Gallop},
                 {0.0f, HorseScript::States::Idle}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.throttle);
        rider->verAxis = step.throttle;
        RunSeconds(2.0f);
        EXPECT_NEAR(horse->settings.currentSpeedPerc, step.throttle, 0.05f);
        EXPECT_EQ(horse->state, step.gait);
        EXPECT_TRUE(horse->animation->IsPlaying(HorseScript::ClipName(step.gait)));
    }
    EXPECT_GT(horse->Object().Position().z, 20.0f);  // it went along its own forward
}

TEST_F(HorseTest, JumpsWhenTheDriftButtonIsPressed) {
    const float ground = horse->Object().Position().y;
    rider->drift = true;
    RunFrames(10);
    rider->drift = false;
    EXPECT_FALSE(horse->motor->IsGrounded());
    EXPECT_EQ(horse->state, HorseScript::States::Airborne);
    float top = ground;
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        top = std::max(top, horse->Object().Position().y);
    }
    EXPECT_NEAR(top - ground, 2.5f, 0.5f);  // the motor's extra jump height
    EXPECT_TRUE(horse->motor->IsGrounded());
}

// An opponent's horse is as tough as the challenge makes its cars; a set health is for cars alone.
TEST_F(HorseTest, AnOpponentTakesTheChallengesHealthFactorButNoSetHealth) {
    Challenges::currentChallengeData.aiHealthMultiplier = 2.0f;
    horse->data.overrideHealth = 40.0f;
    horse->SetupArmor();
    EXPECT_FLOAT_EQ(horse->data.health, 100.0f);
    horse->data.isAI = true;
    horse->SetupArmor();
    EXPECT_FLOAT_EQ(horse->data.health, 200.0f);
    EXPECT_FLOAT_EQ(horse->data.maxHealth, 200.0f);
    EXPECT_FLOAT_EQ(horse->data.damageSteps[1], 200.0f * 0.3333f * 2.0f);
}

TEST_F(HorseTest, WalksOnAfterBeingHiddenAndShownAgain) {
    horse->Object().SetActive(false);  // as while it waits to respawn
    RunFrames(2);
    horse->Object().SetActive(true);
    rider->verAxis = 1.0f;
    RunSeconds(2.0f);
    EXPECT_NEAR(horse->settings.currentSpeedPerc, 1.0f, 0.05f);
}

// A horse whose data does not call it a car is ridden through a controller of its own name, from the same
// touch pad as a car: the throttle gallops, the drift button jumps, and a light press is used up unheeded.
TEST_F(HorseTest, IsRiddenFromTheTouchPadByItsOwnController) {
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    horse->data.type = Vehicles::Types::Unknown;
    horse->AddController(Vehicles::Controller::User);
    ASSERT_TRUE(horse->Object().Get<HorseUserController>());
    EXPECT_TRUE(horse->IsDrivenBy(Vehicles::Controller::User));
    pad->verAxis = 1.0f;
    RunSeconds(2.0f);
    EXPECT_EQ(horse->state, HorseScript::States::Gallop);
    pad->light = true;
    pad->drift = true;
    RunFrames(1);
    EXPECT_FALSE(horse->controller->lights);
    EXPECT_FALSE(pad->light || pad->drift);
    RunFrames(5);
    EXPECT_EQ(horse->state, HorseScript::States::Airborne);
}

// An opponent's horse that stands still, held by a wall or another rider, is put back on the road as an AI
// car would be, within a few checks of its stuck watch.
TEST_F(HorseTest, AnOpponentThatStandsStillIsPutBackOnTheRoad) {
    rider->type = Vehicles::Controller::AI;
    rider->verAxis = 0.0f;
    horse->race.enabled = true;  // as in a race under way
    RunSeconds(3.0f);
    EXPECT_GE(horse->recoveries, 1);
}
