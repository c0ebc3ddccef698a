#include "VehicleFixtures.h"
#include "foundation/User.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehicleRespawnScript.h"

// A stored variant number can point past the list of an older or damaged profile.
TEST(Vehicles, GetVehicleModGivesTheDefaultVariantForAnyMissingOne) {
    UserVehicleData mine;
    mine.name = "Mine";
    User::vehicles = {UserVehicles{.vehicleName = "A7", .mods = {mine}}};
    const struct {
        const char* vehicle;
        int mod;
        const char* name;
    } cases[] = {
        {"A7", 0, "Mine"}, {"A7", 1, "DefaultName"}, {"A7", -1, "DefaultName"}, {"Bison", 0, "DefaultName"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vehicle << " " << c.mod);
        EXPECT_EQ(Vehicles::GetVehicleMod(c.vehicle, c.mod).name, c.name);
    }
}

// An opponent ahead of the player comes back sooner from third place on: fourth waits 75% of the delay.
TEST(VehicleRespawnScript, OpponentsAheadOfThePlayerComeBackSooner) {
    const struct {
        int position;
        float seconds;
    } cases[] = {{4, 2.25f}, {2, 3.0f}, {7, 3.0f}};
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    player.race.position = 6;
    float x = 20.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CarScript& opponent = SpawnCar("A7AI1", Vehicles::Controller::AI, {x += 20.0f, 0.1f, 0.0f});
        opponent.race.position = c.position;
        Vehicles::parentObject->Add<VehicleRespawnScript>()->Initialize(opponent, 3000.0f);
        EXPECT_FALSE(opponent.Object().IsActiveSelf());
        RunSeconds(c.seconds - 0.05f);
        EXPECT_FALSE(opponent.Object().IsActiveSelf());
        RunSeconds(0.1f);
        EXPECT_TRUE(opponent.Object().IsActiveSelf());
    }
}

TEST(VehicleRespawnScript, ANegativeDelayNeverRespawns) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    Vehicles::parentObject->Add<VehicleRespawnScript>()->Initialize(car, -1.0f);
    RunSeconds(30.0f);
    EXPECT_FALSE(car.Object().IsActiveSelf());
}

// Turrets take the first vehicle in range in the order of creation; the fire control the nearest, and of
// two as near the later one.
TEST(Vehicles, TargetQueriesTakeTheFirstOrTheNearest) {
    InstallGameOnFlatGround();
    CarScript& shooter = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    CarScript& far = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 30.0f});
    CarScript& nearLeft = SpawnCar("A7AI1", Vehicles::Controller::AI, {-10.0f, 0.1f, 0.0f});
    CarScript& nearRight = SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    EXPECT_EQ(Vehicles::GetTargetInRange(50.0f, shooter).Get(), &far);
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(50.0f, shooter).Get(), &nearRight);
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(5.0f, shooter).Get(), nullptr);
    nearLeft.data.team = nearRight.data.team = shooter.data.team = "AI";
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(50.0f, shooter, true).Get(), &far);
}
