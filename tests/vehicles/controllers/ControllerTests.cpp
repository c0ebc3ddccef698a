#include <cmath>

#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/RigidBody.h"
#include "foundation/GameInputs.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/controllers/CarAIController.h"
#include "vehicles/controllers/CarUserController.h"
#include "vehicles/controllers/EmptyVehicleController.h"

TEST(VehicleScript, AddControllerReplacesTheOldOneByKind) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    EXPECT_TRUE(car.Object().Get<CarAIController>());
    const float aiDriftGrip = car.settings.driftGrip;
    car.AddController(Vehicles::Controller::User);
    RunFrames(1);
    EXPECT_FALSE(car.Object().Get<CarAIController>());
    EXPECT_TRUE(car.Object().Get<CarUserController>());
    EXPECT_TRUE(car.IsDrivenBy(Vehicles::Controller::User));
    EXPECT_FLOAT_EQ(aiDriftGrip, 1.8f);
    EXPECT_FLOAT_EQ(car.settings.driftGrip, 0.04f * 30.0f);  // given back when the AI let go
    car.AddController(Vehicles::Controller::Empty);
    RunFrames(1);
    ASSERT_TRUE(car.Object().Get<EmptyVehicleController>());
    EXPECT_TRUE(car.controller->lights);
    car.controller->drift = true;
    car.controller->Reset();
    EXPECT_TRUE(car.controller->drift);  // the empty controller keeps what a script wrote
}

TEST(VehicleInputController, ResetLetsGoOfAllButTheLights) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    car.controller->lights = car.controller->drift = car.controller->primaryFire = true;
    car.controller->verAxis = 1.0f;
    car.controller->VehicleInputController::Reset();
    EXPECT_TRUE(car.controller->lights);
    EXPECT_FALSE(car.controller->drift);
    EXPECT_FALSE(car.controller->primaryFire);
    EXPECT_EQ(car.controller->verAxis, 0.0f);
}

// The player's hands: the pad's throttle and steering drive the car, to the right for a positive axis.
TEST(CarUserController, DrivesFromTheTouchPadAndTurnsRight) {
    InstallGameOnFlatGround();
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    pad->verAxis = 1.0f;
    RunSeconds(2.0f);
    EXPECT_GT(car.Object().Position().z, 20.0f);
    pad->horAxis = 1.0f;
    RunSeconds(0.5f);
    EXPECT_GT(car.Object().Forward().x, 0.2f);
    EXPECT_TRUE(car.controller->horAxisAsBool);
}

TEST(CarUserController, OneShotPressesLastOneFrame) {
    InstallGameOnFlatGround();
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    RunFrames(1);
    pad->drift = pad->attack = pad->attack1 = pad->specialFire = true;
    RunFrames(1);
    EXPECT_TRUE(car.controller->drift && car.controller->primaryFire && car.controller->secondaryFire &&
                car.controller->specialFire);
    EXPECT_FALSE(pad->drift || pad->attack || pad->attack1 || pad->specialFire);
    RunFrames(1);
    EXPECT_FALSE(car.controller->drift || car.controller->primaryFire);
}

// The fire buttons are triggers: held down, by the pad's button or by the key, they fire in every frame, as
// weapons that charge or spin up need; let go, they stop at once.
TEST(CarUserController, HeldFireButtonsAndKeysKeepTheTriggerPulled) {
    InstallGameOnFlatGround();
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    RunFrames(1);
    const auto firing = [&] { return std::pair(car.controller->primaryFire, car.controller->secondaryFire); };
    pad->OnAttackDown();
    pad->OnAttack1Down();
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_EQ(firing(), std::pair(true, true)) << frame;
    }
    pad->OnAttackUp();
    RunFrames(1);
    EXPECT_EQ(firing(), std::pair(false, true));
    pad->OnAttack1Up();
    RunFrames(1);
    EXPECT_EQ(firing(), std::pair(false, false));

    Input::Push(KeyEvent{Key::Space, true});
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_EQ(firing(), std::pair(true, false)) << frame;
    }
    Input::Push(KeyEvent{Key::Space, false});
    Input::Push(KeyEvent{Key::E, true});
    RunFrames(2);
    EXPECT_EQ(firing(), std::pair(false, true));
    Input::Push(KeyEvent{Key::E, false});
    RunFrames(1);
    EXPECT_EQ(firing(), std::pair(false, false));
}

// In the garage's free roam there is no race progress, so the reset button rights the car where it is
// rather than sending it to a stale point of the driving line.
TEST(CarUserController, ResetWithoutARaceRightsTheCarWhereItIs) {
    InstallGameOnFlatGround();
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {300.0f, 0.1f, 300.0f});
    Vehicles::EnableRace(false, car);
    pad->verAxis = 0.0f;
    RunSeconds(1.0f);
    car.Object().SetRotation(Quaternion::Euler(0.0f, 30.0f, 150.0f));
    pad->reset = true;
    RunFrames(1);
    EXPECT_FALSE(pad->reset);
    RunSeconds(1.0f);
    EXPECT_LT(Distance(car.Object().Position(), {300.0f, 0.0f, 300.0f}), 1.0f);
    EXPECT_GT(car.Object().Up().y, 0.99f);
}

// Full throttle round the ring of waypoints 10.5 apart, against a player parked in the middle, so that the
// rubber band and the slowing for the aim to the side are at work: it stays on the 20-wide road and
// finishes its three laps of 377 in 45 seconds.
TEST(CarAIController, LapsARingOfWaypoints) {
    InstallGameOnFlatGround();
    SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    CarScript& car = SpawnCarOnRing("A7AI1", Vehicles::Controller::AI);
    float widest = 0.0f;
    RunSeconds(2.0f);
    for (int second = 2; second < 45; ++second) {
        RunSeconds(1.0f);
        const Vector3 at = car.Object().Position();
        widest = std::max(widest, std::abs(std::hypot(at.x, at.z) - 60.0f));
    }
    EXPECT_EQ(car.race.raceState, VehicleRaceData::RaceStates::Finished);
    EXPECT_EQ(car.race.lap, 4);
    EXPECT_LT(widest, 10.0f);
    EXPECT_EQ(car.recoveries, 0);
    EXPECT_GT(car.Object().Up().y, 0.9f);
}

// At standstill it aims one waypoint ahead; at full speed, two. Past the last waypoint it counts on from
// the start with one fewer, as the data expects.
TEST(CarAIController, LooksFurtherAheadTheFasterItGoes) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCarOnRing("A7AI1", Vehicles::Controller::AI);
    const Handle<CarAIController> ai = car.Object().Get<CarAIController>();
    RunFrames(2);  // the vehicle lets its controller act from its own first frame on
    EXPECT_EQ(ai->currentWaypointOffset, 1);
    EXPECT_TRUE(ai->verAxisAsBool);
    EXPECT_EQ(ai->verAxis, 1.0f);
    RunSeconds(10.0f);
    EXPECT_EQ(ai->currentWaypointOffset, 2);
}

TEST(Vehicles, RaceOrderWaitsForEveryoneToStartThenSortsByProgress) {
    InstallGameOnFlatGround();
    CarScript& first = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    CarScript& second = SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    first.race.position = 1;
    second.race.position = 2;
    second.race.lapProgress = 1.4f;
    first.race.lapProgress = 1.2f;
    first.race.raceState = VehicleRaceData::RaceStates::Racing;
    Vehicles::List order = Vehicles::UpdatePositions();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].Get(), &first);
    EXPECT_EQ(first.race.position, 1);
    second.race.raceState = VehicleRaceData::RaceStates::Racing;
    order = Vehicles::UpdatePositions();
    EXPECT_EQ(order[0].Get(), &second);
    EXPECT_EQ(second.race.position, 1);
    EXPECT_EQ(first.race.position, 2);
}

TEST(Vehicles, IdsFillTheSmallestGapAndListsStayInIdOrder) {
    InstallGameOnFlatGround();
    CarScript& one = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    CarScript& two = SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    CarScript& three = SpawnCar("A7AI1", Vehicles::Controller::AI, {20.0f, 0.1f, 0.0f});
    EXPECT_EQ(three.data.id, 3);
    two.DestroyVehicle();
    RunFrames(1);
    CarScript& again = SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    EXPECT_EQ(again.data.id, 2);
    ASSERT_EQ(Vehicles::aiVehicles.size(), 3u);
    EXPECT_EQ(Vehicles::aiVehicles[0].Get(), &one);
    EXPECT_EQ(Vehicles::aiVehicles[1].Get(), &again);
    EXPECT_EQ(Vehicles::aiVehicles[2].Get(), &three);
}

// A field of eight on a ring of radius 90 with waypoints 10.5 apart, started two abreast on the last
// segments, with no walls: three minutes of bumping in a pack without one of them needing to be put back
// on the road.
TEST(CarAIController, EightOpponentsLapTogetherWithoutRecoveries) {
    InstallGameOnFlatGround();
    Tracks::currentTrackData.waypoints = WaypointRing(90.0f, 54);
    Challenges::currentChallengeData.laps = 50;
    SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    const std::vector<WaypointData>& line = Tracks::currentTrackData.waypoints;
    std::vector<CarScript*> field;
    for (int i = 0; i < 8; ++i) {
        const WaypointData& grid = line[line.size() - 2 - (i / 2) * 2];
        const Vector3 at = grid.position + grid.cross * (i % 2 ? 4.0f : -4.0f) + Vector3::up * 0.1f;
        CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, at);
        car.Object().SetRotation(Quaternion::Look(grid.direction));
        field.push_back(&car);
    }
    float widest = 0.0f;
    for (int second = 0; second < 180; ++second) {
        RunSeconds(1.0f);
        for (const CarScript* car : field) {
            const Vector3 at = car->Object().Position();
            widest = std::max(widest, std::abs(std::hypot(at.x, at.z) - 90.0f));
        }
    }
    for (const CarScript* car : field) {
        SCOPED_TRACE(car->Object().Name());
        EXPECT_EQ(car->recoveries, 0);
        EXPECT_GE(car->race.lap, 10);  // 565 a lap
    }
    EXPECT_LT(widest, 20.0f);  // bumped wide at times, but never lost off into the field
}
