/*
 * Steps weapons through fixed frames against an inline data block and checks when they fire, what
 * they spend, and how specials pass from active to cool down and back to ready. The fixture makes
 * a fresh player vehicle for each test. A test then mounts a weapon on a vehicle by its data key,
 * lets time pass and pulls the trigger. Results are read from the vehicle's ammunition, the shared
 * projectile list, the log and the weapon's own state.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/projectiles/FlyingProjectiles.h"
#include "combat/projectiles/PhysicalProjectiles.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/specials/GuidedMissiles.h"
#include "combat/specials/MissileSpecials.h"
#include "combat/specials/SelfRunningSpecials.h"
#include "combat/specials/TurretSpecials.h"
#include "combat/weapons/Guns.h"
#include "combat/weapons/Weapons.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Frame.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/VehiclesComponents.h"

namespace {

constexpr std::string_view data = R"(Weapons_Begin
RocketLauncher [#level: 1, #type: Secondary, #rof: 7.5, #ammoCost: 1, #projectile: Slug]
MachineGun [#level: 3, #type: Primary, #rof: 3, #ammoCost: 1, #projectile: Slug]
RearStriker [#type: Special, #rof: 6, #projectile: Striker]
BarrelLauncher [#type: Special, #rof: 6, #projectile: Barrel]
DFA [#type: Special]
MobileRedeemer [#type: Special]
RoofTurretMachineGun [#type: Special, #rof: 3, #projectile: Slug]
Weapons_End
SpecialWeapons_Begin
RearStriker [#duration: 1.0, #coolDown: 2.0]
AIRearStriker [#duration: 1.0, #coolDown: 2.0]
BarrelLauncher [#duration: 100.0, #coolDown: 1.0]
DFA [#duration: 5.0, #coolDown: 3.0, #wayPointOffset: [3, 6]]
AIDFA [#duration: 5.0, #coolDown: 3.0, #wayPointOffset: [3, 6]]
MobileRedeemer [#rotateSpeed: [20.0, 20.0], #duration: 10.0, #coolDown: 4.0]
AIRoofTurretMachineGun [#rotateSpeed: [1.6, 0.8], #duration: 2.0, #coolDown: 4.0]
SpecialWeapons_End
Projectiles_Begin
Slug [#prefab: Slug, #script: Projectile, #speed: 100, #lifeTime: 0.2]
Striker [#prefab: Slug, #speed: 40, #lifeTime: 0.3]
Barrel [#prefab: Slug, #lifeTime: 5]
DFA [#prefab: Missile, #script: DFAMissile, #speed: 100, #damage: 50, #lifeTime: 5]
Projectiles_End
Cameras_Begin
Cameras_End
Status_Begin
Status_End
)";

class WeaponTest : public CombatTest {
protected:
    WeaponTest() {
        RegisterVehiclesComponents();
        ComponentRegistry::Add<ProjectileScript, StrikerScript, BarrelScript, DFAMissileScript>();
        SetData(data);
        Challenges::currentChallengeData.challengeType = Challenges::Types::Menu;
        vehicle = MakeVehicle("Player1Car", false);
    }

    static Handle<VehicleScript> MakeVehicle(std::string_view aName, bool anAI) {
        const Handle<VehicleScript> made = SceneObject::Create(aName)->Add<VehicleScript>();
        made->data.isAI = anAI;
        made->data.health = 100.0f;
        made->weapons.ammo.primaryAmmo = 100;
        made->weapons.ammo.secondaryAmmo = 100;
        made->weapons.weaponsParent = SceneObject::Create("Weapons", &made->Object());
        return made;
    }

    // The weapon on a model of its own, with its first fire point a little ahead of the vehicle.
    template <class Kind>
    Handle<Kind> Mount(const std::string& aKey, bool aFirePoint = true, VehicleScript* aVehicle = nullptr) {
        VehicleScript& owner = aVehicle ? *aVehicle : *vehicle;
        const Handle<SceneObject> model = SceneObject::Create(aKey, owner.weapons.weaponsParent);
        if (aFirePoint) {
            // The fire point is named after the key, as in MachineGunFire_Dummy, and is in place
            // before Initialize runs, so the weapon can find it from the start.
            SceneObject::Create(aKey + "Fire_Dummy", model)->SetLocalPosition({0.0f, 0.0f, 2.0f});
        }
        const Handle<Kind> weapon = model->Add<Kind>();
        weapon->Initialize(owner, aKey);
        return weapon;
    }

    // One frame, and then the trigger as the vehicle's mounts pull it. The engine holds a frame to a third
    // of a second at most.
    static void Frame(WeaponScript& aWeapon, bool aTrigger, float aFrameTime = 0.1f) {
        // Time passes first, so Fire sees a countdown already shortened by this frame. An active
        // special runs on when Fire(false) follows the press, so the tests press it directly and
        // then step frames with the trigger up.
        Frame::Run(aFrameTime);
        aWeapon.Fire(aTrigger);
    }
    // The default step of 0.25 s is exact in binary, so four frames add up to one second without
    // rounding.
    static void Frames(WeaponScript& aWeapon, int aCount, float aFrameTime = 0.25f) {
        for (int i = 0; i < aCount; ++i) Frame(aWeapon, false, aFrameTime);
    }

    Handle<VehicleScript> vehicle;
};

}  // namespace

// The period is 0.25 s and a frame 0.1 s. After a shot the countdown goes 0.15, 0.05, -0.05, so
// the third frame fires again. The -0.05 is not carried over, which keeps held fire at one shot
// every 0.3 s.
TEST_F(WeaponTest, AHeldTriggerFiresOnTheFirstFrameAndThenOncePerPeriod) {
    const Handle<RocketLauncherScript> launcher = Mount<RocketLauncherScript>("RocketLauncher");
    EXPECT_FLOAT_EQ(launcher->data.sourceRof, 0.25f);
    Frame(*launcher, false);  // the mounts pull nothing while the trigger is up
    std::string shots;
    for (int i = 0; i < 8; ++i) {
        const int before = vehicle->weapons.ammo.secondaryAmmo;
        Frame(*launcher, true);
        shots += vehicle->weapons.ammo.secondaryAmmo < before ? '#' : '.';
    }
    // The time left below zero at a shot is dropped.
    EXPECT_EQ(shots, "#..#..#.");
}

TEST_F(WeaponTest, ReleasingLetsTheNextPressFireAtOnce) {
    const Handle<MachineGunScript> gun = Mount<MachineGunScript>("MachineGun");
    Frame(*gun, true);
    Frame(*gun, false);
    Frame(*gun, true);
    EXPECT_EQ(vehicle->weapons.ammo.primaryAmmo, 98);
}

// Pulling the trigger while empty must leave no countdown behind: after five dry frames, the first
// frame with ammunition fires and 10 becomes 9.
TEST_F(WeaponTest, WithoutRoundsNothingFiresAndAfterAReloadTheNextFrameDoes) {
    const Handle<MachineGunScript> gun = Mount<MachineGunScript>("MachineGun");
    vehicle->weapons.ammo.primaryAmmo = 0;
    for (int i = 0; i < 5; ++i) Frame(*gun, true);
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    vehicle->weapons.ammo.primaryAmmo = 10;
    Frame(*gun, true);
    EXPECT_EQ(vehicle->weapons.ammo.primaryAmmo, 9);
}

TEST_F(WeaponTest, AModelWithoutAFirePointNeverFiresAndSaysSoOnce) {
    const Handle<MachineGunScript> gun = Mount<MachineGunScript>("MachineGun", false);
    for (int i = 0; i < 5; ++i) Frame(*gun, true);
    EXPECT_EQ(vehicle->weapons.ammo.primaryAmmo, 100);
    EXPECT_EQ(log.Count("has no fire point"), 1);
}

TEST_F(WeaponTest, APausedGameLeavesTheFrameTimeAsItWas) {
    const Handle<RocketLauncherScript> launcher = Mount<RocketLauncherScript>("RocketLauncher");
    Frame(*launcher, false);
    Frame(*launcher, true);  // fires, 0.25 to go
    Game::state.paused = true;
    // Each paused frame of 0.05 s still takes 0.1 off the countdown, so shots fall on the 3rd, 6th
    // and 9th of these ten frames. Counting by 0.05 would give two at most, and a frame time of
    // zero none.
    for (int i = 0; i < 10; ++i) Frame(*launcher, true, 0.05f);
    Game::state.paused = false;
    // Still counting down by the last frame's 0.1: three frames of it make 0.3.
    EXPECT_EQ(vehicle->weapons.ammo.secondaryAmmo, 99 - 3);
}

// The duration is 1 s and the cool down 2 s. stateAsPercentage is a fraction of the running phase,
// not a figure up to 100, and serves both phases: two frames of 0.25 s are half of the first, four
// are half of the second.
TEST_F(WeaponTest, ASpecialRunsForItsDurationCoolsDownAndIsReadyAgain) {
    const Handle<RearStrikerScript> striker = Mount<RearStrikerScript>("RearStriker");
    striker->Fire(true);
    EXPECT_TRUE(striker->active);
    Frames(*striker, 2);
    striker->Fire(true);  // pressing again changes nothing
    EXPECT_NEAR(striker->stateAsPercentage, 0.5f, 1e-5f);
    Frames(*striker, 2);
    EXPECT_FALSE(striker->active);
    EXPECT_TRUE(striker->coolDownActive);
    EXPECT_FALSE(vehicle->weapons.ammo.specialAvailable);
    striker->Fire(true);
    EXPECT_FALSE(striker->active);
    Frames(*striker, 4);
    EXPECT_NEAR(striker->stateAsPercentage, 0.5f, 1e-5f);
    Frames(*striker, 4);
    EXPECT_FALSE(striker->coolDownActive);
    EXPECT_TRUE(vehicle->weapons.ammo.specialAvailable);
    EXPECT_EQ(vehicle->weapons.ammo.primaryAmmo, 100);  // specials spend nothing
}

TEST_F(WeaponTest, AReloadEndsACoolDownOnTheNextFrameButLeavesAnActiveSpecialAlone) {
    const Handle<RearStrikerScript> striker = Mount<RearStrikerScript>("RearStriker");
    striker->Fire(true);
    striker->ReloadOverride();
    Frame(*striker, false, 0.1f);
    EXPECT_TRUE(striker->active);
    Frames(*striker, 4);
    ASSERT_TRUE(striker->coolDownActive);
    // The cool down has nearly all of its 2 s left here, so its end after one frame of 0.1 s has
    // to come from the reload.
    striker->ReloadOverride();
    Frame(*striker, false, 0.1f);
    EXPECT_FALSE(striker->coolDownActive);
}

TEST_F(WeaponTest, TheRearStrikerSpraysStrikersThatSinkFasterThanTheirOwn) {
    const Handle<RearStrikerScript> striker = Mount<RearStrikerScript>("RearStriker");
    striker->Fire(true);
    Frame(*striker, false, 0.1f);  // the first leaves one period after the press
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    Frame(*striker, false, 0.1f);
    ASSERT_EQ(Projectiles::allProjectiles.size(), 1u);
    // The list holds projectiles by their base type, hence the cast. The Striker entry in the data
    // gives no rotateSpeed, so the 300 comes from code.
    EXPECT_FLOAT_EQ(Projectiles::allProjectiles.front().As<StrikerScript>()->rotateSpeed, 300.0f);
}

TEST_F(WeaponTest, ARearStrikerWhoseProjectileIsNoStrikerGoesOnWithoutIt) {
    SetData(R"(Weapons_Begin
RearStriker [#type: Special, #rof: 6, #projectile: Slug]
Weapons_End
)");
    const Handle<RearStrikerScript> striker = Mount<RearStrikerScript>("RearStriker");
    striker->Fire(true);
    for (int i = 0; i < 3; ++i) Frame(*striker, false, 0.1f);
    EXPECT_TRUE(log.Has("is no striker"));
    EXPECT_FALSE(striker->strikerScript);
}

// The data gives a duration of 100 s, but the loop runs for at most 40 frames of 0.2 s, or 8 s, so
// the fifth barrel has to end the active phase and not the clock.
TEST_F(WeaponTest, TheBarrelLauncherThrowsFiveBarrelsAndCoolsDownWhateverItsDuration) {
    const Handle<BarrelLauncherScript> launcher = Mount<BarrelLauncherScript>("BarrelLauncher");
    int launched = 0;
    launcher->Fire(true);
    for (int i = 0; i < 40 && launcher->active; ++i) {
        const size_t before = Projectiles::allProjectiles.size();
        Frame(*launcher, false, 0.2f);
        if (Projectiles::allProjectiles.size() > before) ++launched;
    }
    EXPECT_EQ(launched, 5);
    EXPECT_TRUE(launcher->coolDownActive);
}

TEST_F(WeaponTest, AnAIsMissileFromAboveFallsAheadOfItselfWhenThereIsNoPlayerToAimAt) {
    const Handle<VehicleScript> ai = MakeVehicle("AI1Car", true);
    // Standing off the origin in x shows that both points are taken from the AI's own position:
    // the missile starts 150 up and 70 ahead of it and ends at its height, 120 ahead. Fire sets
    // this up before any frame runs.
    ai->Object().SetPosition({10.0f, 0.0f, 0.0f});
    Vehicles::currentVehicle = nullptr;
    const Handle<DFAScript> dfa = Mount<DFAScript>("DFA", true, ai);
    dfa->Fire(true);
    ASSERT_TRUE(dfa->dfaMissileScript);
    EXPECT_TRUE(Near(dfa->dfaMissileScript->data.startPosition, {10.0f, 150.0f, 70.0f}));
    EXPECT_TRUE(Near(dfa->dfaMissileScript->data.endPosition, {10.0f, 0.0f, 120.0f}));
}

TEST_F(WeaponTest, AMissileThatEndsWhileRiddenGoesBackSeenAndTakesItsCameraHolderAlong) {
    Box("Ground", {0.0f, -1.0f, 0.0f}, {400.0f, 2.0f, 400.0f});
    const Handle<DFAScript> dfa = Mount<DFAScript>("DFA");
    dfa->Fire(true);
    const Handle<DFAMissileScript> missile = dfa->dfaMissileScript;
    ASSERT_TRUE(missile);
    const Handle<SceneObject> object = missile->Object();
    const Handle<MeshRenderer> renderer =
        object->GetInChildren<MeshRenderer>(SceneObject::Search::IncludeInactive);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->IsEnabled());  // the player looks out of it
    // Copied while the missile still flies. A handle to a destroyed object tests false, so this
    // copy can tell afterwards that the holder has gone.
    const Handle<SceneObject> holder = missile->holder;
    ASSERT_TRUE(holder);
    // At most 200 frames of 1/60 s, about 3.3 s. That is short of the 5 s of both the special's
    // duration and the missile's lifetime, so the ride must end before either runs out.
    for (int i = 0; i < 200 && object->IsActiveSelf(); ++i) Frame(*dfa, false, 1.0f / 60.0f);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_FALSE(holder);
    EXPECT_FALSE(dfa->active);
}

TEST_F(WeaponTest, ALaunchCutShortLeavesNoSmokeOnTheRail) {
    const Handle<SceneObject> carrier = SceneObject::Create("ScudCarrier", &vehicle->Object());
    SceneObject::Create("ScudMissile", carrier);
    const Handle<MobileRedeemerScript> redeemer = Mount<MobileRedeemerScript>("MobileRedeemer");
    redeemer->Fire(true);
    Frames(*redeemer, 13);  // three seconds of lift, and the launch effect burns
    ASSERT_EQ(redeemer->state, MobileRedeemerScript::States::LaunchDelay);
    redeemer->Reset();  // the vehicle's weapons are switched off
    // About 3.5 s of the 10 s duration have gone, so the cool down seen after this frame comes
    // from Reset and not from the clock.
    Frames(*redeemer, 1);
    EXPECT_TRUE(redeemer->coolDownActive);
    // The effect could not be loaded here, and nothing else hangs on the rail's missile.
    EXPECT_EQ(Utils::FindChild(vehicle->Object(), "ScudMissile")->ChildCount(), 0);
}

// For this turret SpecialWeapons holds just the entry with the AI prefix, whose duration is 2 s.
// The 25 frames of 0.1 s make 2.5 s, enough to end the active phase.
TEST_F(WeaponTest, AnAIRoofTurretWithNoPlayerToAimAtHoldsStill) {
    const Handle<VehicleScript> ai = MakeVehicle("AI1Bus", true);
    Vehicles::currentVehicle = nullptr;
    const Handle<RoofTurretMachineGunScript> turret =
        Mount<RoofTurretMachineGunScript>("RoofTurretMachineGun", true, ai);
    turret->Fire(true);
    for (int i = 0; i < 25; ++i) Frame(*turret, false, 0.1f);
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    EXPECT_FALSE(turret->active);  // and it ran its time out all the same
}

TEST_F(WeaponTest, ALevelUnlocksTheWeaponsOfThatLevelAndBelowButNeverThoseOfLevelNought) {
    // Starting from empty shared data keeps the fixture's RocketLauncher (level 1) and MachineGun
    // (level 3) out of the lists compared below.
    Data::shared = {};
    SetData(R"(Weapons_Begin
Alpha [#level: 3]
Beta [#level: 0]
Gamma [#level: 1]
Delta [#level: 7]
Weapons_End
)");
    const struct {
        int level;
        std::vector<std::string> unlocked;
    } cases[] = {{0, {}}, {1, {"Gamma"}}, {3, {"Alpha", "Gamma"}}, {99, {"Alpha", "Gamma", "Delta"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Names come in the order of the data, not by level: 99 gives Alpha (3), Gamma (1), Delta
        // (7). Beta stays out even at 0, because level 0 marks a weapon that no level unlocks.
        EXPECT_EQ(Weapons::GetUnlockedWeapons(c.level), c.unlocked);
    }
}
