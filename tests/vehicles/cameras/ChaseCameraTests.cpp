#include <algorithm>
#include <cmath>
#include <numbers>

#include "../VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/scene/Resources.h"
#include "foundation/Data.h"
#include "foundation/TimeLord.h"
#include "foundation/data/DataFiles.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehiclesComponents.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// The player's A7 on flat ground in a race under way, and the game's camera behind it on the A7's own race
// view.
class PlayerCarTest : public testing::Test {
protected:
    void SetUp() override {
        InstallFlatGround();
        DataFiles::Load(DataFiles::vehicles, Data::vehicles);
        TextLoader::LoadText(Resources::Load<TextFile>("Data/SharedData")->text, Data::shared);
        RegisterVehiclesComponents();
        Tracks::currentTrackData.waypoints = WaypointRing(60.0f, 38);
        Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
        Challenges::currentChallengeData.challengeState = ChallengeStates::Active;

        VehicleData data = Vehicles::Get("A7");
        data.isMain = true;
        Challenges::currentChallengeData.playerRespawnDelay = 1500;
        SpawnData spawn;
        spawn.position = {0.0f, 0.3f, 60.0f};
        spawn.rotation = Quaternion::Euler(0.0f, 270.0f, 0.0f);
        car = Vehicles::Create(Challenges::currentChallengeData, data, Vehicles::Controller::Empty, spawn,
                               false)
                  .As<CarScript>();
        driver = car->Object().Add<TestController>();
        car->controller = driver;
        car->allowInput = true;
        car->FreezeVehicle(false);
        Cameras::Initialize();
        camera = Cameras::AddCamera();
        Cameras::UpdateSettings("A7", car->vehicle.Get());
    }

    Handle<CarScript> car;
    Handle<TestController> driver;
    Handle<SceneObject> camera;
};

class ChaseCameraTest : public PlayerCarTest, public testing::WithParamInterface<float> {};

}  // namespace

// The race view jitters on purpose with speed, thirty times a second of the camera's time, so the picture
// may tremble by that much; judder would be the car or the world jumping by a frame's travel on top of it.
TEST_P(ChaseCameraTest, FollowsASteadyBendWithoutJudder) {
    const float framesPerSecond = GetParam();
    const float frame = 1.0f / framesPerSecond;
    driver->verAxis = 1.0f;
    driver->horAxis = -0.25f;
    RunFrames(static_cast<int>(6.0f * framesPerSecond), frame);
    ASSERT_GT(car->settings.currentSpeedPerc, 0.3f);
    ASSERT_EQ(Cameras::activeCameraData->state, Cameras::States::ChaseFollow);

    float worstTurn = 0.0f;    // degrees the car moves across the picture between two frames
    float worstChange = 0.0f;  // of the camera's speed between two frames, units a second
    Vector3 previousSight;
    float previousSpeed = -1.0f;
    for (int i = 0; i < static_cast<int>(3.0f * framesPerSecond); ++i) {
        const Vector3 before = camera->Position();
        RunFrames(1, frame);
        const Vector3 sight =
            camera->InverseTransformDirection(car->vehicle->Position() - camera->Position()).Normalized();
        const float speed = Distance(before, camera->Position()) / frame;
        if (i > 0) {
            worstTurn = std::max(worstTurn, Angle(sight, previousSight));
            worstChange = std::max(worstChange, std::abs(speed - previousSpeed));
        }
        previousSight = sight;
        previousSpeed = speed;
    }
    const int rate = static_cast<int>(framesPerSecond);
    RecordProperty(fmt::format("worstTurnDegreesAt{}", rate), fmt::format("{:.4f}", worstTurn));
    RecordProperty(fmt::format("worstSpeedChangeAt{}", rate), fmt::format("{:.3f}", worstChange));
    const float carSpeed = car->settings.currentSpeed;
    RecordProperty(fmt::format("carSpeedAt{}", rate), fmt::format("{:.2f}", carSpeed));
    // A frame's travel at 144 frames a second is a third of a unit; judder would show as a change of the
    // camera's speed of the order of the car's own.
    EXPECT_LT(worstChange, 0.25f * carSpeed);
    EXPECT_LT(worstTurn, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChaseCameraTest, testing::Values(30.0f, 60.0f, 144.0f),
                         [](const testing::TestParamInfo<float>& anInfo) {
                             return fmt::format("At{}", static_cast<int>(anInfo.param));
                         });

TEST_F(PlayerCarTest, ThePlayersWreckIsWatchedInSlowMotionAndTheViewComesBackWithTheCar) {
    TimeLord::Initialize();
    RunSeconds(0.5f);
    DamageData hit{.type = DamageTypes::Vehicle, .target = &car->Object(), .damage = 10000.0f};
    ASSERT_TRUE(car->Damage(hit));
    EXPECT_EQ(Cameras::activeCameraData->settings, "Die");
    EXPECT_EQ(Cameras::activeCameraData->state, Cameras::States::Follow);
    RunSeconds(0.4f);
    EXPECT_NEAR(Time::Scale(), 0.1f, 0.01f);
    RunSeconds(1.5f);  // the respawn counts real seconds, slow motion or not
    ASSERT_FALSE(car->destroyed);
    EXPECT_EQ(Cameras::activeCameraData->settings, "A7");
    EXPECT_EQ(Cameras::activeCameraData->state, Cameras::States::ChaseFollow);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

TEST_F(PlayerCarTest, ABossInABossFightStaysDownAndThePlayersViewReturnsAfterTheDelay) {
    TimeLord::Initialize();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Boss;
    Challenges::currentChallengeData.aiRespawnDelay = 1000;
    VehicleData data = Vehicles::Get("A7");
    data.isAI = true;
    SpawnData spawn;
    spawn.position = {30.0f, 0.3f, 0.0f};
    const Handle<VehicleScript> boss =
        Vehicles::Create(Challenges::currentChallengeData, data, Vehicles::Controller::Empty, spawn, false);
    boss->data.isBoss = true;
    RunSeconds(0.5f);

    DamageData hit{.type = DamageTypes::Vehicle, .target = &boss->Object(), .damage = 10000.0f};
    ASSERT_TRUE(boss->Damage(hit));
    EXPECT_EQ(Cameras::activeCameraData->settings, "DieBoss");
    RunSeconds(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.1f, 0.01f);
    RunSeconds(0.6f);  // a second of real time, though the game ran at a tenth of it
    EXPECT_EQ(Cameras::activeCameraData->settings, "A7");
    EXPECT_EQ(Cameras::activeCameraScript->chaseFollow.target, car->vehicle);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    RunSeconds(5.0f);
    EXPECT_TRUE(boss->destroyed);
    EXPECT_FALSE(boss->Object().IsActiveSelf());
}
