/*
 * Deploys turrets on flat ground and checks how they choose targets, charge, fire and die. The
 * turrets search Vehicles::allVehicles, so the fixture registers an owner there and the tests add
 * enemies as they need them. Time then passes through RunFrames or RunSeconds, and ammunition,
 * damage or a dead handle tells what happened.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/projectiles/ProjectileScript.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/TurretScript.h"
#include "combat/turrets/Turrets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// #charge and #rof count frames at 30 a second, while the tests step 60 a second: Gatling's 6 and
// 3 are 0.2 s and 0.1 s, and Laser's 30 is a full second.
constexpr std::string_view data = R"(Turrets_Begin
Gatling [#prefab: Gatling, #script: MiniGunTurret, #health: 60, #searchRange: 30, #targetSpeed: 1.0, #charge: 6, #rof: 3, #ammo: 50, #projectile: Slug]
Laser [#prefab: LaserPost, #script: LaserTurret, #health: 60, #searchRange: 30, #targetSpeed: 1.0, #charge: 30, #ammo: 2, #damage: 3]
Turrets_End
Projectiles_Begin
Slug [#prefab: Slug, #script: Projectile, #speed: 200, #damage: 2, #lifeTime: 0.5]
Projectiles_End
Explosions_Begin
Turret [#prefab: Blast]
Explosions_End
LightFlashes_Begin
Explosion [#range: 15, #parent: false, #color: [255, 150, 60]]
LightFlashes_End
)";

class TurretTest : public CombatTest {
protected:
    TurretTest() {
        ComponentRegistry::Add<ProjectileScript, MiniGunTurretScript, LaserTurretScript>();
        SetData(data);
        Challenges::currentChallengeData.challengeType = Challenges::Types::Battle;
        // The owner stands 20 away, inside the search range of 30, so a turret that spares it does
        // so because it is the owner and not because it is too far off.
        owner = Vehicle("Player1Owner", {0.0f, 0.0f, -20.0f}, "Red");
        Box("Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    }

    // A vehicle in the registry, which the turrets search.
    Handle<VehicleScript> Vehicle(std::string_view aName, Vector3 aPosition, std::string_view aTeam) {
        const Handle<SceneObject> object = Box(aName, aPosition, {2.0f, 1.0f, 4.0f}, 0.0f, 8);
        const Handle<VehicleScript> vehicle = object->Add<VehicleScript>();
        vehicle->data.team = aTeam;
        vehicle->data.health = 100.0f;
        vehicle->data.boundsCenter = aPosition;
        Vehicles::allVehicles.push_back(vehicle);
        return vehicle;
    }

    // The test turrets have no mesh to stand on, so they are held where they are put.
    Handle<TurretScript> Deploy(const std::string& aType) {
        const Handle<TurretScript> turret =
            Turrets::AddTurret(aType, Vector3::zero, Vector3::up, HitData{}, nullptr, &owner->Object());
        if (turret) turret->Object().Get<RigidBody>()->SetKinematic(true);
        return turret;
    }

    Handle<VehicleScript> owner;
};

}  // namespace

TEST_F(TurretTest, ATurretStandsUpAlongTheGroundsNormal) {
    const Handle<TurretScript> turret =
        Turrets::AddTurret("Gatling", Vector3::zero, Vector3::right, HitData{}, nullptr, &owner->Object());
    ASSERT_TRUE(turret);
    EXPECT_TRUE(Near(turret->Object().Up(), Vector3::right));
    EXPECT_EQ(turret->vehicleScript.Get(), owner.Get());
    EXPECT_FALSE(Turrets::AddTurret("Nope", Vector3::zero, Vector3::up, HitData{}));
}

TEST_F(TurretTest, TheGatlingFiresOnlyAfterItsFullSpinUpAndNeverAtItsOwner) {
    const Handle<TurretScript> turret = Deploy("Gatling");
    RunSeconds(1.0f);
    EXPECT_EQ(turret->data.ammo, 50);  // only its owner in range
    Vehicle("AI1Enemy", {0.0f, 0.0f, 10.0f}, "Blue");
    // 11 test frames are 0.18 s, just short of the spin-up. With 8 more it is 0.32 s, past the 0.2
    // + 0.1 = 0.3 s that the first shot needs.
    RunFrames(11);  // 6 frames at 30 a second is 0.2 s of spin-up
    EXPECT_EQ(turret->data.ammo, 50);
    RunFrames(8);  // and the first fire period, 3 frames at 30 a second
    EXPECT_LT(turret->data.ammo, 50);
}

TEST_F(TurretTest, AVehicleThatRunsIntoATurretDestroysItASecondLater) {
    const Handle<TurretScript> turret = Deploy("Gatling");
    Contact contact;
    contact.colliderObject = owner->Object();
    contact.object = owner->Object();
    // One contact is enough, and even the owner's vehicle counts. The turret still lives after 0.9
    // s and is gone by 1.1 s.
    dynamic_cast<ContactListener&>(*turret).OnContactBegin(contact);
    RunSeconds(0.9f);
    EXPECT_TRUE(turret);
    RunSeconds(0.2f);
    EXPECT_FALSE(turret);
    EXPECT_TRUE(Turrets::allTurrets.empty());
}

TEST_F(TurretTest, ATurretDiesWhenItsHealthIsGoneAndIgnoresHitsOnceTagged) {
    const Handle<TurretScript> turret = Deploy("Gatling");
    DamageData hit;
    hit.damage = 59.0f;
    EXPECT_FALSE(turret->Damage(hit));
    // 59 + 1 uses up the 60 health exactly. Damage returns true only for the hit that kills; the
    // next one returns false although the turret's object lasts until the following frame.
    hit.damage = 1.0f;
    EXPECT_TRUE(turret->Damage(hit));
    EXPECT_FALSE(turret->Damage(hit));
    RunFrames(1);
    EXPECT_FALSE(turret);
}

TEST_F(TurretTest, TheLaserTurretChargesForASecondAndBurnsAtAHundredAndEightyASecond) {
    // The vehicle at z 12 is what the turret looks for, but this box stands in front of it at z 10
    // and takes the beam, so the damage can be summed up.
    const Handle<Target> enemy = TargetBox("Enemy", {0.0f, 0.6f, 10.0f});
    Vehicle("AI1Enemy", {0.0f, 0.6f, 12.0f}, "Blue");
    const Handle<LaserTurretScript> turret = Deploy("Laser").As<LaserTurretScript>();
    ASSERT_TRUE(turret);
    RunSeconds(1.05f);  // a second of charge, the last frame's sum a hair short of it
    EXPECT_EQ(turret->state, LaserTurretScript::States::Fire);
    EXPECT_EQ(turret->data.ammo, 1);
    RunSeconds(1.0f);
    // 3 damage on each of 60 frames makes 180. The margin of 12 is worth four frames.
    EXPECT_NEAR(enemy->Taken(), 180.0f, 12.0f);
}

TEST_F(TurretTest, AfterTheChallengeEndsNoTurretTurnsOrFires) {
    const Handle<TurretScript> turret = Deploy("Gatling");
    Vehicle("AI1Enemy", {0.0f, 0.0f, 10.0f}, "Blue");
    // The enemy is in range and a second is more than the 0.3 s to the first shot, so only this
    // switch keeps the turret still and its ammunition at 50.
    Turrets::SetActive(false);
    const Quaternion before = turret->Object().Rotation();
    RunSeconds(1.0f);
    EXPECT_EQ(turret->data.ammo, 50);
    EXPECT_TRUE(Near(turret->Object().Rotation() * Vector3::forward, before * Vector3::forward));
}
