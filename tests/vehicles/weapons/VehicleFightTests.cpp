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

    // The fire control still holds the lost target, so a fight after the cool-down that finds no other ends
    // in a cool-down again, however aggressive the driver.
    const VehicleFight& fight = duel.shooter->fight;
    for (int frame = 0; frame < 600 && fight.state != VehicleFight::States::Fighting; ++frame) RunFrames(1);
    ASSERT_EQ(fight.state, VehicleFight::States::Fighting);
    RunFrames(1);
    EXPECT_EQ(fight.state, VehicleFight::States::Cooldown);
    EXPECT_EQ(fight.targetVehicleScript.Get(), duel.target);
}

// The starter has one mounting point at the front, the rear, each side and on the roof for specials.
TEST(VehicleWeapons, FindsTheMountingPointsInLocationOrder) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    const VehicleWeapons& weapons = car.weapons;
    std::vector<std::string> found;
    for (const VehicleWeaponsLocationData& point : weapons.weaponLocations)
        found.push_back(point.dummy->Name());
    EXPECT_EQ(found,
              (std::vector<std::string>{"A7FrontWeapon1_Dummy", "A7RearWeapon1_Dummy", "A7LeftWeapon1_Dummy",
                                        "A7RightWeapon1_Dummy", "A7SpecialWeapon1_Dummy"}));
    EXPECT_TRUE(weapons.HasWeapon("MachineGun"));
    EXPECT_TRUE(weapons.HasWeapon("RocketLauncher"));
    EXPECT_FALSE(weapons.HasWeapon("Laser"));
    ASSERT_TRUE(weapons.weaponsParent);
    EXPECT_EQ(weapons.weaponsParent->Parent().Get(), car.vehicle.Get());
}

// Each location's list names what stands on each of its points, in order, "None" where nothing does.
TEST(VehicleWeapons, StoresTheMountingBackIntoItsLists) {
    InstallFlatGround();
    const Handle<SceneObject> first = SceneObject::Create("One"), second = SceneObject::Create("Two");
    VehicleWeapons weapons;
    weapons.front = {"MachineGun", "MachineGun"};
    weapons.weaponLocations = {
        {"front", first, nullptr}, {"front", second, nullptr}, {"left", first, nullptr}};
    EXPECT_EQ(weapons.AddToLocationData(nullptr, second), &weapons.weaponLocations[1]);
    EXPECT_EQ(weapons.AddToLocationData(nullptr, nullptr), nullptr);
    weapons.StoreWeaponsToLists();
    EXPECT_EQ(weapons.front, (std::vector<std::string>{"None", "None"}));
    EXPECT_EQ(weapons.left, (std::vector<std::string>{"None"}));
    EXPECT_TRUE(weapons.rear.empty());
}
