/*
 * Checks six projectile kinds: flak, missile, mortar, homing missile, energy ball and cargo
 * rocket. The fixture loads a small table of rows, and each test launches one by its row name
 * through Projectiles::AddProjectile, steps frames where it needs them and reads a Target's hits
 * or the projectile's own state. The sender member goes into each launch, so a test that wants
 * another sender sets it first. The homing test also sets the static vehicle list and challenge
 * type.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/projectiles/FlyingProjectiles.h"
#include "combat/projectiles/PhysicalProjectiles.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/projectiles/TracerProjectiles.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// Only the Flak row names a #script. HomingMissile names none and its launch still yields a
// HomingMissileScript, so its key alone leads to the class.
constexpr std::string_view data = R"(Projectiles_Begin
Flak [#prefab: Slug, #script: RoofTurretFlakShell, #damage: 7]
Missile [#prefab: Slug, #speed: 60, #damage: 10, #lifeTime: 3]
Mortar [#prefab: Slug, #damage: 10, #lifeTime: 10]
HomingMissile [#prefab: Slug, #speed: 30, #damage: 10, #lifeTime: 4, #trail: Smoke]
EnergyBall [#prefab: Sticky, #speed: 0, #damage: 10, #lifeTime: 2.0, #pulseScale: 0.0, #pulseScaleDrag: 0.8, #blastMultiplier: 0.6]
CargoRocket [#prefab: Sticky, #speed: 60, #damage: 25, #lifeTime: 4, #burstPower: 50, #burstDecay: 0.9, #burstLife: 0.5]
Projectiles_End
)";

class ProjectileKindTest : public CombatTest {
protected:
    ProjectileKindTest() {
        ComponentRegistry::Add<RoofTurretFlakShellScript, MissileScript, MortarScript, HomingMissileScript,
                               EnergyBallScript, CargoRocketScript>();
        SetData(data);
        sender = SceneObject::Create("Sender");
    }

    Handle<ProjectileScript> Launch(const std::string& aType, Vector3 aFrom, Vector3 aDirection,
                                    SceneObject* aTarget = nullptr) {
        return Projectiles::AddProjectile(aType, aFrom, aDirection, HitData{}, aTarget, sender);
    }

    // Appends a vehicle to Vehicles::allVehicles. The order of the calls becomes the order of that
    // list, on which the homing test depends.
    Handle<VehicleScript> Vehicle(std::string_view aName, Vector3 aPosition, std::string_view aTeam) {
        const Handle<VehicleScript> vehicle = SceneObject::Create(aName)->Add<VehicleScript>();
        vehicle->Object().SetPosition(aPosition);
        vehicle->data.team = aTeam;
        vehicle->data.health = 100.0f;
        vehicle->data.boundsCenter = aPosition;
        Vehicles::allVehicles.push_back(vehicle);
        return vehicle;
    }

    Handle<SceneObject> sender;
};

}  // namespace

// The damage is read with no frame run since the launch, so both hits of 7 land within it: 2 x 7 =
// 14. The second shell has no target and ends 100 further along +z.
TEST_F(ProjectileKindTest, AFlakShellHurtsItsTargetTwiceAndWithoutOneReachesAHundredOut) {
    const Handle<Target> target = TargetBox("Target", {0.0f, 0.0f, 30.0f});
    Launch("Flak", Vector3::zero, Vector3::forward, &target->Object());
    EXPECT_FLOAT_EQ(target->Taken(), 14.0f);
    const Handle<ProjectileScript> miss = Launch("Flak", {5.0f, 0.0f, 0.0f}, Vector3::forward);
    EXPECT_TRUE(Near(miss->Object().Position(), {5.0f, 0.0f, 100.0f}));
}

TEST_F(ProjectileKindTest, AFlakTracerKeepsAQuarterOfItsLengthEachFrameInSlowMotionToo) {
    const Handle<ProjectileScript> shell = Launch("Flak", Vector3::zero, Vector3::forward);
    const Handle<SceneObject> object = shell->Object();
    EXPECT_FLOAT_EQ(object->LocalScale().z, 100.0f);
    // At half speed, a cut scaled by game time would leave more than 25 of the 100 after one
    // frame.
    Time::SetScale(0.5f);
    RunFrames(1);
    Time::SetScale(1.0f);
    EXPECT_FLOAT_EQ(object->LocalScale().z, 25.0f);
}

TEST_F(ProjectileKindTest, AMissileTurnsAlongTheSlopeBelowWithoutDroppingToIt) {
    // A ramp that rises towards +z under the missile's path.
    const Handle<SceneObject> ramp = Box("Ramp", {0.0f, -1.0f, 20.0f}, {40.0f, 1.0f, 60.0f});
    ramp->SetRotation(Quaternion::Euler(-10.0f, 0.0f, 0.0f));
    const Handle<ProjectileScript> missile = Launch("Missile", {0.0f, 8.0f, 0.0f}, Vector3::forward);
    RunFrames(10);
    EXPECT_GT(missile->Object().Position().y, 8.0f);
    // Level flight would give 0 here. The sine of 10 degrees is about 0.174, so the nose has taken
    // the ramp's pitch.
    EXPECT_NEAR(missile->Object().Forward().y, std::sin(ToRadians(10.0f)), 0.02f);
}

TEST_F(ProjectileKindTest, AMortarShellGoesOffAtItsFirstContactItsSendersToo) {
    const Handle<Target> shooter = sender->Add<Target>();
    const Handle<ProjectileScript> shell = Launch("Mortar", {0.0f, 1.0f, 0.0f}, Vector3::forward);
    ASSERT_TRUE(shell);
    Contact contact;
    contact.object = sender;
    contact.point = sender->Position();
    // The contact is handed over directly, so the physics has no say in what the shell touches
    // first.
    dynamic_cast<ContactListener&>(*shell).OnContactBegin(contact);
    RunFrames(1);
    EXPECT_FLOAT_EQ(shooter->Taken(), 10.0f);
}

TEST_F(ProjectileKindTest, AHomingMissileHuntsTheFirstVehicleAheadInRangeAndSparesTeamMates) {
    Challenges::currentChallengeData.challengeType = Challenges::Types::Team;
    const Handle<VehicleScript> owner = Vehicle("Player1Owner", {0.0f, 0.0f, -5.0f}, "Red");
    sender = owner->Object();
    const Handle<VehicleScript> mate = Vehicle("Player2Mate", {3.0f, 0.0f, 10.0f}, "Red");
    const Handle<VehicleScript> behind = Vehicle("AI1Behind", {0.0f, 0.0f, -10.0f}, "Blue");
    const Handle<VehicleScript> far = Vehicle("AI2Far", {0.0f, 0.0f, 20.0f}, "Blue");
    const Handle<VehicleScript> near = Vehicle("AI3Near", {-3.0f, 0.0f, 8.0f}, "Blue");
    const Handle<HomingMissileScript> missile =
        Launch("HomingMissile", Vector3::zero, Vector3::forward).As<HomingMissileScript>();
    ASSERT_TRUE(missile);
    // The target is looked up on each call. In Team the list runs owner, Red team mate, one behind
    // at z -10, then far at z 20, which is taken. In Battle the team does not count, and the mate
    // at z 10 comes first.
    EXPECT_EQ(missile->GetTargetVehicle().Get(), far.Get());  // first in the list, not the nearest
    Challenges::currentChallengeData.challengeType = Challenges::Types::Battle;
    EXPECT_EQ(missile->GetTargetVehicle().Get(), mate.Get());
    (void)behind;
    (void)near;
}

TEST_F(ProjectileKindTest, AHomingMissileRisesForThreeQuartersOfASecondBeforeItHunts) {
    const Handle<HomingMissileScript> missile =
        Launch("HomingMissile", Vector3::zero, Vector3::forward).As<HomingMissileScript>();
    RunSeconds(0.5f);
    EXPECT_EQ(missile->state, HomingMissileScript::States::Launching);
    EXPECT_GT(missile->Object().Position().y, 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(missile->state, HomingMissileScript::States::Flying);
}

TEST_F(ProjectileKindTest, AnEnergyBallBlastsWhatIsNearItFrameAfterFrameInEachPulse) {
    const Handle<Target> near = TargetBox("Near", {0.3f, 0.0f, 0.0f});
    const Handle<ProjectileScript> ball = Launch("EnergyBall", Vector3::zero, Vector3::forward);
    ball->Object().SetLocalScale(Vector3::one * 3.0f);
    RunSeconds(0.3f);
    // 0.3 s is 18 frames, so more than 3 hits shows that one ball strikes the same target
    // repeatedly.
    EXPECT_GT(near->hits.size(), 3u);
}

TEST_F(ProjectileKindTest, ACargoRocketLiftsWhatItStuckToAndThenGoesOffOnIt) {
    const Handle<Target> crate = TargetBox("Crate", {0.0f, 0.0f, 5.0f}, 10.0f);
    crate->Object().Get<RigidBody>()->useGravity = false;
    Launch("CargoRocket", Vector3::zero, Vector3::forward);
    // At 60 a second 10 frames cover 10 units, so the rocket has reached the crate 5 ahead while
    // its 0.5 s burst still runs. The crate is pushed but not yet hit; another 0.6 s outlasts the
    // burst.
    RunFrames(10);
    EXPECT_GT(crate->Object().Get<RigidBody>()->Velocity().Length(), 1.0f);
    EXPECT_TRUE(crate->hits.empty());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(crate->Taken(), 25.0f);
}
