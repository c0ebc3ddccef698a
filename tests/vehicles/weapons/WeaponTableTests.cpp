#include <algorithm>
#include <optional>

#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "combat/projectiles/ProjectileScript.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/specials/SpecialWeaponScript.h"
#include "combat/turrets/TurretScript.h"
#include "combat/turrets/Turrets.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/GameInputs.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"

// Every weapon that the stock car can carry, mounted on it and fired the way a player fires it: by the key
// that the input map binds, read by the driving pad, passed on by the car's controller. A school bus of the
// other side stands where the weapon is meant to reach, ahead for what shoots forward and behind for what is
// dropped or aimed back: it is broad and tall, so that a straight shot from any mount meets it.

namespace {

enum class Place { Ahead, Behind };

struct WeaponRow {
    const char* key;
    const char* location;  // the mount it goes on
    Place target;
    bool hurts;              // whether a car standing there loses health within the run
    float distance = 28.0f;  // beyond the reach of its own blast: a car's splash may hurt the car that fired
    const char* vehicle = "A7";  // what carries it: some specials work parts of their own vehicle's model
    bool aiLaunches = true;      // an AI's redeemer only plays its launch, by its rules
    bool blastsBesideIt =
        false;              // what it drops goes off beside the car, which here is parked, not driving off
    float runsFor = 12.0f;  // seconds from its key until a special has run its course
};

std::ostream& operator<<(std::ostream& aStream, const WeaponRow& aRow) {
    return aStream << aRow.key;
}

// Droppers are for pursuers: they are judged by what they spend and by what is left lying once their lives
// are over, since a parked target never drives onto a mine. A grenade is lobbed high over a near car.
const WeaponRow weaponRows[] = {
    {"MachineGun", "left", Place::Ahead, true},
    {"HeavyMachineGun", "left", Place::Ahead, true},
    {"FlameThrower", "left", Place::Ahead, true, 14.0f},
    {"ShotGun", "left", Place::Ahead, true},
    {"MiniGun", "left", Place::Ahead, true},
    {"Laser", "left", Place::Ahead, true},
    {"RailGun", "left", Place::Ahead, true},
    {"EnergyGun", "left", Place::Ahead, true},
    {"RocketLauncher", "front", Place::Ahead, true},
    {"GrenadeLauncher", "front", Place::Ahead, false},
    {"MineLayer", "rear", Place::Behind, false},
    {"MissileLauncher", "front", Place::Ahead, true},
    {"CaltropDeployer", "rear", Place::Behind, false},
    {"CargoRockets", "front", Place::Ahead, true},
    {"StrikerLauncher", "front", Place::Ahead, true},
    {"MiniGunDeployer", "rear", Place::Behind, true},
    {"FuelAirRPGs", "front", Place::Ahead, true, 45.0f},
    {"RocketsDeployer", "rear", Place::Behind, true},
    {"HomingMissiles", "front", Place::Ahead, true},
    {"LaserDeployer", "rear", Place::Behind, true},
    {"RoofTurretMachineGun", "special", Place::Ahead, true},
    {"RoofTurretStickyMines", "special", Place::Ahead, true},
    {"DFA", "special", Place::Ahead, false},
    {"RoofTurretFlak", "special", Place::Ahead, true},
    {"RoofTurretRockets", "special", Place::Ahead, true},
    {"AutoGuns", "special", Place::Ahead, true, 28.0f, "PanzerTruck"},
    {"Redeemer", "special", Place::Ahead, true, 28.0f, "A7", false},
    {"BarrelLauncher", "special", Place::Behind, false, 28.0f, "A7", true, true},
    {"FireTrail", "special", Place::Behind, false},
    {"Flamer", "special", Place::Behind, true, 10.0f},
    {"RearStriker", "special", Place::Behind, true, 14.0f},
    // The rail lifts for 3 s and holds 2 s before the missile slides off and flies its 12 s; the player
    // steers it, and one who holds no steering key sends it up off the tilted rail, over the target. Its
    // blast reaches 34 units, so the target stands beyond that.
    {"MobileRedeemer", "special", Place::Ahead, false, 45.0f, "Scud", true, false, 19.0f},
    {"MainGun", "special", Place::Ahead, true, 28.0f, "Tank"},
};

std::vector<std::string>& Mount(VehicleWeapons& aWeapons, std::string_view aLocation) {
    if (aLocation == "front") return aWeapons.front;
    if (aLocation == "rear") return aWeapons.rear;
    if (aLocation == "left") return aWeapons.left;
    if (aLocation == "top") return aWeapons.top;
    return aWeapons.special;
}

class WeaponTable : public testing::TestWithParam<WeaponRow> {
protected:
    WeaponTable() {
        InstallGameOnFlatGround();
        Challenges::currentChallengeData.playerDamageMultiplier = 1.0f;
        SceneObject::Create("Pad")->Add<GameInputs>();
    }

    // The stock car with only this weapon, and a target car of the other side where the row says.
    void Arm(bool aFiredByAI) {
        const WeaponRow& row = GetParam();
        VehicleData record = Vehicles::Get(row.vehicle);
        record.weapons = {};
        record.isAI = aFiredByAI;
        record.isMain = !aFiredByAI;
        Mount(record.weapons, row.location).push_back(row.key);
        const Vector3 at = row.target == Place::Ahead ? Vector3{-0.6f, 0.1f, row.distance}
                                                      : Vector3{0.0f, 0.1f, -row.distance};
        VehicleData targetRecord = Vehicles::Get("Schoolbus");
        targetRecord.isMain = aFiredByAI;
        targetRecord.weapons = {};
        targetRecord.isAI = !aFiredByAI;
        // It must live through the run: a wreck's own blast would reach the car that fired.
        targetRecord.overrideHealth = 100000.0f;
        firer = &SpawnRecord(std::move(record),
                             aFiredByAI ? Vehicles::Controller::AI : Vehicles::Controller::User,
                             Vector3{0.0f, 0.1f, 0.0f});
        target = &SpawnRecord(std::move(targetRecord), Vehicles::Controller::Empty, at);
        // Both stand their ground: a car fires from where it is parked.
        Vehicles::Freeze(true);
        Vehicles::EnableWeapons(true);
        RunSeconds(1.0f);  // settled on its wheels
        if (aFiredByAI) {
            // The AI steers for its driving line and would swing its guns away; here it only fights.
            firer->rigidBody->SetLocks(AxisLocks::all, AxisLocks::all);
            firer->fight.aggro = 0.95f;  // it breaks off now and then, and so lets go of the trigger
            Vehicles::EnableFight(true);
        }
    }

    Key TriggerKey() const {
        const std::string_view location = GetParam().location;
        if (location == "special") return Key::Q;
        if (location == "front" || location == "rear") return Key::E;
        return Key::Space;
    }

    int Rounds() const {
        const VehicleWeaponsAmmo& ammo = firer->weapons.ammo;
        return std::string_view(GetParam().location) == "left" ? ammo.primaryAmmo : ammo.secondaryAmmo;
    }

    Handle<SpecialWeaponScript> Special() const {
        const auto& specials = firer->weapons.specialWeapons;
        return specials.empty() ? Handle<SpecialWeaponScript>{} : specials.front().As<SpecialWeaponScript>();
    }

    // Until everything that was fired has ended, the longest life being a mine's minute, and every turret
    // put down has fired its last round at the target in its reach.
    static void RunUntilSpent() {
        for (int second = 0; second < 70; ++second) {
            const bool turretsSpent = std::ranges::all_of(
                Turrets::allTurrets,
                [](const Handle<TurretScript>& aTurret) { return aTurret->data.ammo == 0; });
            if (Projectiles::allProjectiles.empty() && turretsSpent) return;
            RunSeconds(1.0f);
        }
    }

    CarScript* firer = nullptr;
    CarScript* target = nullptr;
};

}  // namespace

TEST_P(WeaponTable, ThePlayersKeysFireItAtWhatItIsMeantForAndLeaveNothingBehind) {
    const WeaponRow& row = GetParam();
    Arm(false);
    const bool special = std::string_view(row.location) == "special";
    ASSERT_EQ(special ? firer->weapons.specialWeapons.size()
                      : firer->weapons.primaryWeapons.size() + firer->weapons.secondaryWeapons.size(),
              1u)
        << "it does not mount";
    const float firerHealth = firer->data.health;
    const float targetHealth = target->data.health;
    const int rounds = Rounds();

    // Pressed, held for three seconds and let go: what charges fires on release, what spins up has spun. A
    // special is set going by its own key; a turret or gun that it puts under the player's hands then
    // fires by the primary trigger.
    Input::Push(KeyEvent{TriggerKey(), true});
    if (special) {
        RunFrames(1);
        Input::Push(KeyEvent{TriggerKey(), false});
        Input::Push(KeyEvent{Key::Space, true});
    }
    bool ranItsCycle = false;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        if (const Handle<SpecialWeaponScript> weapon = Special()) ranItsCycle |= weapon->active;
    }
    Input::Push(KeyEvent{special ? Key::Space : TriggerKey(), false});
    RunSeconds(special ? row.runsFor : 3.0f);  // a special runs out its duration

    if (special) {
        EXPECT_TRUE(ranItsCycle) << "the key never set it going";
        EXPECT_FALSE(firer->weapons.ammo.specialAvailable) << "its charge is not spent";
    } else {
        EXPECT_LT(Rounds(), rounds) << "no rounds were spent";
    }
    if (row.hurts) {
        EXPECT_LT(target->data.health, targetHealth) << "the target was not hurt";
    }
    // The least that a direct hit deals is a bullet's 2.4; the blast of what it hit may still graze it.
    if (!row.blastsBesideIt) {
        EXPECT_LT(firerHealth - firer->data.health, 1.0f) << "it hit the car that fired it";
    }

    RunUntilSpent();
    EXPECT_TRUE(Projectiles::allProjectiles.empty()) << Projectiles::allProjectiles.size() << " still flying";
    // A deployed turret stays on the road once its rounds are gone, until something hits it or the
    // challenge ends.
    for (const Handle<TurretScript>& turret : Turrets::allTurrets) EXPECT_EQ(turret->data.ammo, 0);
    // Pools keep what they grew, but nothing goes on growing once everything is back in them.
    const int spentObjects = Scene::ObjectCount();
    RunSeconds(5.0f);
    EXPECT_EQ(Scene::ObjectCount(), spentObjects);
}

// The AI's fire control presses the same triggers when the player's vehicle is in reach; it fires
// defensive weapons at a pursuer, and a special whenever it is ready.
TEST_P(WeaponTable, TheAIFiresItAtThePlayerAndNotAtItself) {
    const WeaponRow& row = GetParam();
    Arm(true);
    const float firerHealth = firer->data.health;
    const float targetHealth = target->data.health;
    const int rounds = Rounds();
    bool ranItsCycle = false;
    for (int frame = 0; frame < 60 * 15; ++frame) {
        RunFrames(1);
        if (const Handle<SpecialWeaponScript> weapon = Special()) ranItsCycle |= weapon->active;
    }
    if (std::string_view(row.location) == "special") {
        EXPECT_TRUE(ranItsCycle) << "the AI never set it going";
    } else {
        EXPECT_LT(Rounds(), rounds) << "no rounds were spent";
    }
    if (row.hurts && row.aiLaunches) {
        EXPECT_LT(target->data.health, targetHealth) << "the player's vehicle was not hurt";
    }
    if (!row.blastsBesideIt) {
        EXPECT_LT(firerHealth - firer->data.health, 1.0f) << "it hit the vehicle that fired it";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponTable, testing::ValuesIn(weaponRows),
                         [](const testing::TestParamInfo<WeaponRow>& anInfo) {
                             return std::string(anInfo.param.key);
                         });
