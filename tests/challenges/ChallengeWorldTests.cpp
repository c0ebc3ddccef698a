/*
 * Plays a challenge on Track 1 and checks the scenery and pickups laid there and how they answer
 * to cars and damage. Each test starts a run with Play, whose callback adjusts the challenge data,
 * waits in RunUntilActive, and then hands trigger, contact or damage events straight to the
 * objects instead of steering a car into them. The objects are reached through the static lists of
 * PickUps, Destructibles and Vehicles. A destroyed object's handle is checked only after more
 * frames have run, because the object can outlast the call that ends it.
 */
#include "ChallengePlayFixture.h"
#include "challenges/Achievements.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/pickups/PickUpScript.h"
#include "challenges/pickups/PickUps.h"
#include "challenges/tracks/Tracks.h"
#include "combat/damage/DamageData.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/User.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// Cuts the field to one car a side, so the current vehicle and FirstAI are the only two cars a
// test has to reckon with. It is passed to Play as it is, or called first by callbacks that change
// more fields.
void AgainstOne(ChallengeData& aChallenge) {
    aChallenge.aiVehicles = {"A7AI1"};
    aChallenge.aiCount = 1;
    aChallenge.playerCount = 1;
}

// Handles are tested before use, because one may refer to an object that is gone. The result keeps
// the order of allPickUps and may be empty, so a caller that takes front() needs at least one
// pickup of that type.
std::vector<Handle<PickUpScript>> PickUpsOf(PickUpTypes aType) {
    std::vector<Handle<PickUpScript>> found;
    for (const Handle<PickUpScript>& pickUp : PickUps::allPickUps)
        if (pickUp && pickUp->data.type == aType) found.push_back(pickUp);
    return found;
}

// What the physics tells a pickup when a car's body drives into its sphere.
void DriveThrough(PickUpScript& aPickUp, VehicleScript& aVehicle) {
    // Going through the base interface makes the call the way the physics would, whatever access
    // PickUpScript gives its override. The car's own object must carry a Collider, since the
    // handle is dereferenced unchecked.
    TriggerListener& listener = aPickUp;
    listener.OnTriggerEnter(*aVehicle.Object().Get<Collider>());
}

// Throws instead of returning null: the test framework reports the exception as a failure, and
// callers can use the reference without a check.
VehicleScript& FirstAI() {
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles)
        if (vehicle && vehicle->data.isAI) return *vehicle;
    throw std::runtime_error("no AI vehicle");
}

}  // namespace

TEST_F(ChallengePlayTest, Track1IsDressedWithItsDestructiblesAndPickups) {
    Play(1, AgainstOne);
    ASSERT_TRUE(RunUntilActive());
    // The counts here and the 199 waypoints below come from the track's content, so an edit to
    // that track has to be matched in these lines.
    EXPECT_EQ(Destructibles::allDestructibles.size(), 15u);
    EXPECT_EQ(PickUpsOf(PickUpTypes::Nitro).size(), 3u);
    EXPECT_EQ(PickUpsOf(PickUpTypes::Cash).size(), 2u);
    // Challenge 1 offers the first of the three packages.
    EXPECT_EQ(PickUpsOf(PickUpTypes::HiddenPackage).size(), 1u);
    EXPECT_EQ(Tracks::currentTrackData.waypoints.size(), 199u);
    // The grid's markers stand on their tails; the cars they place face down the road, on their wheels.
    const SceneObject& car = Vehicles::currentVehicle->Object();
    // A dot product above 0.9 lets the car stand up to about 25 degrees off the first waypoint's
    // direction; the check on Up below allows about 18 degrees of tilt.
    EXPECT_GT(Dot(car.Forward(), Tracks::currentTrackData.waypoints.front().direction), 0.9f);
    EXPECT_GT(car.Up().y, 0.95f);
    for (const Handle<PickUpScript>& pickUp : PickUps::allPickUps) {
        SCOPED_TRACE(pickUp->Object().Name());
        // Each floats its offset above the ground under its marker.
        const RayHit ground = Physics::RayCast(Ray(pickUp->Object().Position(), Vector3::down), 5.0f, 1);
        // The ray reaches only 5 units down. Without a hit there is no distance to compare, so the
        // test stops here.
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground.distance, pickUp->data.buildOffsetY, 0.05f);
    }
}

TEST_F(ChallengePlayTest, APickupPaysOnceOnlyTheCurrentCarAndOnlyWhileTheChallengeRuns) {
    Play(1, AgainstOne);
    ASSERT_TRUE(RunUntilActive());
    VehicleScript& player = *Vehicles::currentVehicle;
    const Handle<PickUpScript> cash = PickUpsOf(PickUpTypes::Cash).front();
    const int money = player.race.money;

    // The state is forced back for one call, so the right car at the wrong time gets nothing; then
    // the wrong car at the right time gets nothing. Both must leave the pickup in place for the
    // entries below.
    Challenges::currentChallengeData.challengeState = ChallengeStates::CountDown;
    DriveThrough(*cash, player);
    Challenges::currentChallengeData.challengeState = ChallengeStates::Active;
    DriveThrough(*cash, FirstAI());
    EXPECT_EQ(player.race.money, money);

    // Two entries in one frame, as a car's two colliders would give.
    DriveThrough(*cash, player);
    DriveThrough(*cash, player);
    // Only one payment of 1000 may arrive, so the first entry has to disarm the pickup at once;
    // waiting for its object to go would let the second entry pay again.
    EXPECT_EQ(player.race.money, money + 1000);
    RunFrames(1);
    EXPECT_FALSE(cash);
    EXPECT_EQ(PickUpsOf(PickUpTypes::Cash).size(), 1u);

    // A nitro comes back after its time, and cannot be taken before.
    const Handle<PickUpScript> nitro = PickUpsOf(PickUpTypes::Nitro).front();
    DriveThrough(*nitro, player);
    // Unlike the cash, a taken nitro keeps its object and is only switched off, so the handle
    // stays valid throughout.
    EXPECT_FALSE(nitro->active);
    // The extra half second leaves room for a timer that ends on a whole frame.
    RunSeconds(nitro->data.sourceRespawnTime + 0.5f);
    EXPECT_TRUE(nitro->active);
}

TEST_F(ChallengePlayTest, ADailysHiddenPackageIsKeptInTheDailysOwnRecord) {
    User::progress.challengeProgress[2].hiddenPackage = true;  // the campaign's challenge 2 found its own
    Play(1, [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge);
        aChallenge.isDaily = true;
        aChallenge.index = 2;
        aChallenge.hiddenPackage = 2;
    });
    ASSERT_TRUE(RunUntilActive());
    const std::vector<Handle<PickUpScript>> packages = PickUpsOf(PickUpTypes::HiddenPackage);
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages.front()->Object().Name(), "PickupHiddenPackage_Prefab");
    DriveThrough(*packages.front(), *Vehicles::currentVehicle);
    // Daily 2 is kept in slot 1. The campaign's entry 1 shares that slot number and must stay
    // untouched, while its entry 2, set at the top, must not have kept the package off the track.
    EXPECT_TRUE(User::progress.dailyChallengeProgress[1].hiddenPackage);
    EXPECT_FALSE(User::progress.challengeProgress[1].hiddenPackage);
    EXPECT_EQ(Achievements::GetAchievement("WHERE'S WALDO?")->progress, 1);

    // Found once, it is not laid again.
    Play(1, [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge);
        aChallenge.isDaily = true;
        aChallenge.index = 2;
        aChallenge.hiddenPackage = 2;
    });
    ASSERT_TRUE(RunUntilActive());
    // The challenge data are the same as in the first run; only the profile differs, so the flag
    // in the daily's record is what keeps the package away.
    EXPECT_TRUE(PickUpsOf(PickUpTypes::HiddenPackage).empty());
}

TEST_F(ChallengePlayTest, AScenerysDeathByContactBreaksItOnceAndTheQueriesSkipIt) {
    Play(1, AgainstOne);
    ASSERT_TRUE(RunUntilActive());
    // A point far outside the track picks one definite piece, and asking again from the same point
    // later shows whether the dead piece is skipped.
    const Vector3 far{5000.0f, 0.0f, 5000.0f};
    const Handle<DestructibleScript> nearest = Destructibles::GetClosestTarget(far);
    ASSERT_TRUE(nearest);
    // The piece's behaviour is set by hand, so the test does not depend on which kind of scenery
    // happens to stand nearest.
    nearest->data.onCollision = DestructibleCollisionEffects::Die;
    nearest->data.onDeath = DestructibleDeathEffects::Destroy;
    nearest->data.debris = "A7Debris";
    const size_t registered = Destructibles::allDestructibles.size();

    Contact contact;
    contact.colliderObject = &Vehicles::currentVehicle->Object();
    contact.object = contact.colliderObject;
    contact.point = nearest->Object().Position();
    ContactListener& listener = *nearest;
    const int before = Scene::ObjectCount();
    listener.OnContactBegin(contact);
    const int afterOne = Scene::ObjectCount();
    // The second contact arrives in the same frame, while the object still exists. It must add no
    // further debris, hence the equal object counts.
    listener.OnContactBegin(contact);
    EXPECT_GT(afterOne, before);  // its pieces
    EXPECT_EQ(Scene::ObjectCount(), afterOne);
    // The piece leaves the list at once, ahead of its object, so queries made in the same frame
    // already pass it over.
    EXPECT_EQ(Destructibles::allDestructibles.size(), registered - 1);
    EXPECT_NE(Destructibles::GetClosestTarget(far), nearest);
    RunFrames(1);
    EXPECT_FALSE(nearest);
}

TEST_F(ChallengePlayTest, ShotSceneryExplodesOnceWhileTheIndestructibleIgnoresEveryHit) {
    Play(1, AgainstOne);
    ASSERT_TRUE(RunUntilActive());
    // The barrel is picked by its place on the track; the check of its name stops the test if
    // something else stands there.
    const Handle<DestructibleScript> barrel = Destructibles::GetClosestTarget({25.9f, 0.0f, 230.7f});
    ASSERT_TRUE(barrel);
    ASSERT_EQ(barrel->data.name, "Barrel");
    const Handle<DestructibleScript> crate = Destructibles::GetClosestTarget({5000.0f, 0.0f, -5000.0f});
    ASSERT_TRUE(crate);
    crate->data.health = DestructibleData::indestructible;
    // Smoke that hangs on the barrel must burn out on its own rather than vanish with it.
    const Handle<SceneObject> smoke = SceneObject::Create("BarrelSmoke", &barrel->Object());
    const Handle<ParticleSystem> puffs = smoke->Add<ParticleSystem>();
    puffs->duration = 5.0f;
    puffs->Play();
    smoke->Add<DestroyOnParticlesDone>();

    DamageData hit;
    hit.type = DamageTypes::Area;
    // One point more than the full health, so a single hit is enough to destroy it.
    hit.damage = barrel->data.health + 1.0f;
    EXPECT_FALSE(crate->Damage(hit));
    EXPECT_FALSE(crate->Destroyed());
    const int before = Scene::ObjectCount();
    EXPECT_TRUE(barrel->Damage(hit));
    EXPECT_TRUE(barrel->Destroyed());
    EXPECT_GT(Scene::ObjectCount(), before);  // the blast
    // Damage reports whether the hit counted: false for the indestructible crate, true for the hit
    // that kills, and false again for the barrel that is already destroyed but not yet removed.
    EXPECT_FALSE(barrel->Damage(hit));
    // The automatic guns look past what cannot break; the other queries still see it.
    const Vector3 cratePosition = crate->Object().Position();
    const Handle<SceneObject> gunner = SceneObject::Create("Gunner");
    // The gunner stands only 3 units from the crate, so distance cannot be the reason why the
    // crate is passed over.
    gunner->SetPosition(cratePosition - Vector3::forward * 3.0f);
    EXPECT_NE(Destructibles::GetClosestTargetAutoGuns(cratePosition, *gunner), crate);
    EXPECT_EQ(Destructibles::GetClosestTarget(cratePosition), crate);
    RunFrames(1);
    EXPECT_FALSE(barrel);
    EXPECT_TRUE(crate);
    EXPECT_TRUE(smoke);
}

TEST_F(ChallengePlayTest, ACrateKnockedByACarTumblesOnAsATargetUntilItIsCleared) {
    Play(1, AgainstOne);
    ASSERT_TRUE(RunUntilActive());
    const Handle<DestructibleScript> crate = Destructibles::GetClosestTarget({5000.0f, 0.0f, -5000.0f});
    ASSERT_TRUE(crate);
    // The delay tested below comes from the crate's own data, so the test stops if that setting is
    // different.
    ASSERT_EQ(crate->data.onCollision, DestructibleCollisionEffects::DelayedDie);
    Contact contact;
    contact.colliderObject = &Vehicles::currentVehicle->Object();
    contact.object = contact.colliderObject;
    ContactListener& listener = *crate;
    listener.OnContactBegin(contact);
    EXPECT_FALSE(crate->Destroyed());
    // At 2.5 s the crate is still there and still a target; one second later it is gone, so its
    // delay must end between 2.5 and 3.5 s.
    RunSeconds(2.5f);
    ASSERT_TRUE(crate);
    EXPECT_EQ(Destructibles::GetClosestTarget(crate->Object().Position()), crate);
    RunSeconds(1.0f);
    EXPECT_FALSE(crate);
}
