#include "VehicleFixtures.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"

namespace {

// An opponent whose only weapon reaches 60 ahead, and a player's car straight in front of it.
struct Duel {
    Duel() {
        InstallGameOnFlatGround();
        target = &SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 50.0f});
        shooter = &SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
        // Both stand still, and off the race, where a standing opponent would count as stuck.
        Vehicles::AllowInput(false);
        Vehicles::EnableRace(false);
        VehicleWeapons& weapons = shooter->weapons;
        weapons.enabled = weapons.hasWeapons = true;
        weapons.ranges.primary = {60.0f, 60.0f};
        weapons.ranges.minMax = {0.0f, 60.0f};
        shooter->fight.aggro = 1.0f;
        shooter->fight.SetEnabled(true);
    }

    CarScript* target;
    CarScript* shooter;
};

}  // namespace

// The opponent's Timid fire control holds each burst for 1 second, and the first comes 1 second after
// fighting begins.
TEST(VehicleFight, FiresAheadInBurstsOnceItsCounterRunsOut) {
    Duel duel;
    const VehicleFight& fight = duel.shooter->fight;
    ASSERT_FLOAT_EQ(fight.sourcePrimaryCounter, 1.0f);
    RunSeconds(0.9f);
    EXPECT_FALSE(duel.shooter->controller->primaryFire);
    EXPECT_EQ(fight.targetVehicleScript.Get(), duel.target);
    ASSERT_EQ(duel.target->race.targetedBy.size(), 1u);
    EXPECT_EQ(duel.target->race.targetedBy[0].Get(), duel.shooter);
    RunSeconds(0.2f);
    EXPECT_TRUE(duel.shooter->controller->primaryFire);
    EXPECT_GT(fight.forward, 0.99f);
    EXPECT_FALSE(duel.shooter->controller->secondaryFire);  // no secondary weapon: its reach is 0
}

TEST(VehicleFight, APlayerDrivenVehicleIgnoresTheSwitch) {
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    Vehicles::EnableFight(true);
    EXPECT_FALSE(player.fight.enabled);
    player.AddController(Vehicles::Controller::AI);
    Vehicles::EnableFight(true);
    EXPECT_TRUE(player.fight.enabled);
}

TEST(VehicleFight, ALostTargetEndsTheLinkAndCoolsDown) {
    Duel duel;
    RunSeconds(0.5f);
    duel.target->Object().SetPosition({0.0f, 0.1f, 500.0f});
    RunFrames(2);
    EXPECT_EQ(duel.shooter->fight.state, VehicleFight::States::Cooldown);
    EXPECT_FALSE(duel.shooter->race.target);
    EXPECT_TRUE(duel.target->race.targetedBy.empty());
}
