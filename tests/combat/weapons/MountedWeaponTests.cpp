/*
 * Mounts weapons on a baked car with the game's shared data and fires them through
 * VehicleWeapons::Update, whose three flags are the primary, secondary and special triggers. Car()
 * builds a vehicle with one weapon in one location, and a test then alternates RunFrames and
 * Update, because the frames alone do not pull a trigger. The results are read from the
 * ammunition, the special's active and cool-down flags, the live projectiles and the damage on the
 * wall. The last test watches that long firing does not fill up the scene.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/CombatComponents.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/specials/SpecialWeaponScript.h"
#include "combat/turrets/Turrets.h"
#include "combat/weapons/WeaponScript.h"
#include "combat/weapons/Weapons.h"
#include "engine/base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"
#include "foundation/data/TextLoader.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/VehiclesComponents.h"

namespace {

// The baked A7 with its weapon mounts, the game's own weapon data and resources, and a wall ahead of it
// that keeps every hit.
class MountedWeapons : public testing::Test {
protected:
    // The order matters: the engine is installed and the shared data loaded before the pools and
    // effect modules start. The wall is 30 wide and 12 high at z 25, so shots along +z from a car
    // at the origin end on its Target.
    MountedWeapons() {
        Engine::Install(ContentFolder());
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        RegisterVehiclesComponents();
        RegisterCombatComponents();
        Pools::Initialize();
        Effects::Initialize();
        Explosions::Initialize();
        Impacts::Initialize();
        Lights::Initialize();
        Projectiles::Initialize();
        Turrets::Initialize();
        wall = SceneObject::Create("Wall");
        wall->SetPosition({0.0f, 1.0f, 25.0f});
        wall->Add<BoxCollider>()->SetBox(Vector3::zero, {30.0f, 12.0f, 1.0f});
        target = wall->Add<Target>();
    }

    // The weapon goes into the list that matches aLocation and the other lists get nothing. They
    // have to be filled before weapons.Initialize, which mounts what they name. The name "None"
    // leaves the car unarmed, as the tests for a null mounting point and for the AI's player car
    // use it.
    Handle<VehicleScript> Car(const std::string& aLocation, const std::string& aWeapon, bool anAI = false) {
        const Handle<SceneObject> car = Loader::LoadSceneObject("Vehicles/Cars/A7_Prefab");
        const Handle<VehicleScript> vehicle = car->Add<VehicleScript>();
        vehicle->data.isAI = anAI;
        vehicle->data.vehicle = "A7";
        vehicle->data.health = 100.0f;
        vehicle->vehicle = Utils::FindChildSimple(car, "A7");
        const auto lists = std::vector<std::pair<std::string, std::vector<std::string>*>>{
            {"front", &vehicle->weapons.front}, {"rear", &vehicle->weapons.rear},
            {"left", &vehicle->weapons.left},   {"right", &vehicle->weapons.right},
            {"top", &vehicle->weapons.top},     {"special", &vehicle->weapons.special}};
        for (const auto& [location, list] : lists) {
            if (location == aLocation) list->push_back(aWeapon);
        }
        vehicle->weapons.Initialize(*vehicle);
        vehicle->weapons.SetEnabled(true);
        return vehicle;
    }

    Handle<SceneObject> wall;
    Handle<Target> target;
};

}  // namespace

TEST_F(MountedWeapons, EveryGunAndLauncherMountsOnARealCarAndSpendsItsRounds) {
    const Dictionary& weapons = Data::shared.At("Weapons").d();
    for (const auto& [key, entry] : weapons) {
        const std::string type = entry.d().At("type").s();
        if (type == "Special") continue;
        SCOPED_TRACE(key);
        const std::string location = entry.d().At("location").l().front().s();
        const Handle<VehicleScript> car = Car(location, key);
        const VehicleWeapons& mounted = car->weapons;
        const auto& list = type == "Primary" ? mounted.primaryWeapons : mounted.secondaryWeapons;
        ASSERT_EQ(list.size(), 1u);
        const int before = type == "Primary" ? mounted.ammo.primaryAmmo : mounted.ammo.secondaryAmmo;
        car->weapons.Update(false, false, false);  // as every frame with the trigger up
        // Two seconds with the trigger held, then half a second after its release, so a weapon
        // that fires only on letting go also gets to spend a round before the count is compared.
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            car->weapons.Update(type == "Primary", type == "Secondary", false);
        }
        car->weapons.Update(false, false, false);  // the trigger let go: charge weapons fire now
        RunFrames(30);
        const int after = type == "Primary" ? mounted.ammo.primaryAmmo : mounted.ammo.secondaryAmmo;
        EXPECT_LT(after, before);
        car->Object().DestroyNow();
    }
    // Checked once for the whole loop: it shows that some weapon reached the wall, not that each
    // one did.
    EXPECT_GT(target->Taken(), 0.0f);
}

TEST_F(MountedWeapons, AForwardGunHurtsWhatItAimsAtAndNeverItsOwnCar) {
    const Handle<VehicleScript> car = Car("left", "MachineGun");
    const Handle<Target> own = car->Object().Add<Target>();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        car->weapons.Update(true, false, false);
    }
    EXPECT_GT(target->Taken(), 0.0f);
    EXPECT_TRUE(own->hits.empty());
}

// The null mounting point must give back an empty handle and leave the car's own lists as they
// were.
TEST_F(MountedWeapons, ABuildWithoutAMountingPointMountsNothing) {
    const Handle<VehicleScript> car = Car("front", "None");
    EXPECT_FALSE(Weapons::Build(*car, "MachineGun", nullptr));
    EXPECT_TRUE(car->weapons.primaryWeapons.empty());
}

TEST_F(MountedWeapons, EverySpecialOnTheGarageShelfRunsItsCycleOnARealCar) {
    Challenges::currentChallengeData.challengeType = Challenges::Types::Menu;
    for (const std::string key :
         {"RoofTurretMachineGun", "RoofTurretStickyMines", "DFA", "RoofTurretFlak", "RoofTurretRockets",
          "Redeemer", "BarrelLauncher", "Flamer", "RearStriker"}) {
        SCOPED_TRACE(key);
        const Handle<VehicleScript> car = Car("special", key);
        ASSERT_EQ(car->weapons.specialWeapons.size(), 1u);
        const Handle<SpecialWeaponScript> special =
            car->weapons.specialWeapons.front().As<SpecialWeaponScript>();
        ASSERT_TRUE(special);
        RunFrames(1);
        // The special is pressed for this one update only. The later updates pass false, so the
        // cycle has to go on to its cool-down by itself.
        car->weapons.Update(false, false, true);
        EXPECT_TRUE(special->active);
        // The loop ends as soon as the cool-down starts and gives up after 900 frames, or 15
        // seconds. A special that never gets there then fails the check below and does not hang
        // the run.
        for (int frame = 0; frame < 60 * 15 && !special->coolDownActive; ++frame) {
            RunFrames(1);
            car->weapons.Update(false, false, false);
        }
        EXPECT_TRUE(special->coolDownActive);
        RunFrames(1);  // a missile may end the activity after the weapon's own frame
        EXPECT_FALSE(car->weapons.ammo.specialAvailable);
        car->Object().DestroyNow();
        RunFrames(1);
    }
}

TEST_F(MountedWeapons, AnAIsRoofTurretSwingsToThePlayerAndFiresWheneverItMay) {
    Challenges::currentChallengeData.challengeType = Challenges::Types::Battle;
    const Handle<VehicleScript> player = Car("front", "None");
    player->Object().SetPosition({0.0f, 0.0f, 12.0f});
    Vehicles::currentVehicle = player;
    const Handle<VehicleScript> ai = Car("special", "RoofTurretMachineGun", true);
    const Handle<SpecialWeaponScript> turret = ai->weapons.specialWeapons.front().As<SpecialWeaponScript>();
    ASSERT_TRUE(turret);
    RunFrames(1);
    ai->weapons.Update(false, false, true);  // its fire control presses the special
    ASSERT_TRUE(turret->active);
    size_t launched = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ai->weapons.Update(false, false, false);
        // The highest count is kept, since a round can be launched and gone again before the loop
        // is over.
        launched = std::max(launched, Projectiles::allProjectiles.size());
    }
    EXPECT_GT(launched, 0u);
}

// Mines and caltrops lie for their whole life by design, so the cars here fire what ends within seconds.
TEST_F(MountedWeapons, ArmedCarsFiringForHalfAMinuteLeaveTheSceneAsFullAsAfterTheFirstTenSeconds) {
    Challenges::currentChallengeData.challengeType = Challenges::Types::Battle;
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetPosition({0.0f, -0.5f, 0.0f});
    ground->Add<BoxCollider>()->SetBox(Vector3::zero, {400.0f, 1.0f, 400.0f});
    std::vector<Handle<VehicleScript>> cars;
    const std::vector<std::pair<std::string, std::string>> loadouts{
        {"left", "MachineGun"},       {"front", "RocketLauncher"}, {"left", "HeavyMachineGun"},
        {"front", "GrenadeLauncher"}, {"left", "ShotGun"},         {"front", "MissileLauncher"},
        {"front", "CargoRockets"},    {"front", "StrikerLauncher"}};
    for (size_t i = 0; i < loadouts.size(); ++i) {
        const Handle<VehicleScript> car = Car(loadouts[i].first, loadouts[i].second);
        // In a ring, facing its middle, where the wall stands.
        const float angle = static_cast<float>(i) * 45.0f;
        // The car at 90 degrees, for example, stands at x 40 and is turned to 270 degrees, so it
        // looks back along -x to the middle.
        const Quaternion facing = Quaternion::Euler(0.0f, angle + 180.0f, 0.0f);
        car->Object().SetPose(Quaternion::Euler(0.0f, angle, 0.0f) * Vector3{0.0f, 0.5f, 40.0f}, facing);
        cars.push_back(car);
    }
    const auto run = [&](float aSeconds) {
        for (int frame = 0; frame < static_cast<int>(aSeconds * 60.0f); ++frame) {
            RunFrames(1);
            for (const Handle<VehicleScript>& car : cars) {
                // Refilled before each update, so no car falls silent and the load stays the same
                // for the whole 30 seconds.
                car->weapons.ammo.primaryAmmo = car->weapons.ammo.secondaryAmmo = 100;
                car->weapons.Update(true, true, false);
            }
        }
    };
    run(10.0f);
    // Counted after ten seconds, when the pools have grown to what steady firing needs. Another 20
    // seconds may add fewer than 60 objects; a steady leak from eight cars would add far more.
    const int settled = Scene::ObjectCount();
    run(20.0f);
    // What was fired is back in its pools: only the pools' growth in use may differ.
    EXPECT_LT(Scene::ObjectCount(), settled + 60);
    EXPECT_LT(Projectiles::allProjectiles.size(), 200u);
    // Each light is either free or in use, so the two lists together must still hold 4 however
    // often lights were lent out.
    EXPECT_EQ(Lights::freeLights.size() + Lights::inUseLights.size(), 4u);
}
