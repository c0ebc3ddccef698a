/*
 * Follows projectiles from launch to their end: a hit, a spent life, a contact, or the loss of the
 * host they stuck to. Each test launches a row of the table below and steps frames, then checks
 * what the Targets took and whether Projectiles::allProjectiles is empty again. A projectile's
 * object comes from a pool and can outlive its flight, so tests take a handle to the object early
 * and ask afterwards whether it is inactive or detached.
 */
#include "../CombatFixture.h"
#include "combat/projectiles/FlyingProjectiles.h"
#include "combat/projectiles/PhysicalProjectiles.h"
#include "combat/projectiles/ProjectileScript.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/projectiles/TracerProjectiles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace {

// Speed times life gives the reach that the tests count on: 60 x 2 = 120 for Slug, 30 x 0.5 = 15
// for Dud. A #lifeTime of -1 means no end. Splash deals at most 10, less than any direct damage
// that it is compared with.
constexpr std::string_view data = R"(Projectiles_Begin
Slug [#prefab: Slug, #script: Projectile, #speed: 60, #damage: 12, #lifeTime: 2, #explosion: Plain, #areaDamage: Splash]
Dud [#prefab: Slug, #script: Projectile, #speed: 30, #damage: 12, #lifeTime: 0.5, #areaDamage: Splash]
Drifter [#prefab: Slug, #script: Projectile, #speed: 0, #lifeTime: -1, #strength: 2]
Barrel [#prefab: Slug, #damage: 30, #lifeTime: 5]
Grenade [#prefab: Slug, #damage: 30, #lifeTime: 5]
Mine [#prefab: Slug, #damage: 30, #lifeTime: 5]
Sticky [#prefab: Sticky, #script: RoofTurretStickyMine, #speed: 60, #damage: 25, #lifeTime: 4]
CargoRocket [#prefab: Sticky, #speed: 60, #damage: 25, #lifeTime: 4, #burstPower: 10, #burstDecay: 0.9, #burstLife: 0.5]
Streak [#prefab: Slug, #script: BulletStreak, #damage: 7]
Projectiles_End
AreaDamage_Begin
Splash [#damage: 10, #minDistance: 1, #maxDistance: 4]
AreaDamage_End
Explosions_Begin
Plain [#prefab: Blast]
Explosions_End
LightFlashes_Begin
Explosion [#range: 15, #parent: false, #color: [255, 150, 60]]
LightFlashes_End
Impacts_Begin
MetalBulletImpact [#prefab: Puff]
Impacts_End
)";

class ProjectileTest : public CombatTest {
protected:
    ProjectileTest() {
        ComponentRegistry::Add<ProjectileScript, BarrelScript, GrenadeScript, MineScript,
                               RoofTurretStickyMineScript, CargoRocketScript, BulletStreakScript>();
        SetData(data);
        sender = SceneObject::Create("Sender");
    }

    // The empty HitData means that nothing was aimed at, so a projectile has to find its victim in
    // flight.
    Handle<ProjectileScript> Launch(const std::string& aType, Vector3 aFrom = Vector3::zero,
                                    Vector3 aDirection = Vector3::forward, SceneObject* aTarget = nullptr) {
        return Projectiles::AddProjectile(aType, aFrom, aDirection, HitData{}, aTarget, sender);
    }

    Handle<SceneObject> sender;
};

}  // namespace

TEST_F(ProjectileTest, AnUnknownTypeLaunchesNothingAndSaysSo) {
    EXPECT_FALSE(Launch("Nope"));
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    EXPECT_TRUE(log.Has("[Projectiles] AddProjectile(). No projectileData found. Projectile was Nope"));
}

TEST_F(ProjectileTest, AHitDealsTheDirectDamageToTheTargetAndTheBlastToWhatIsNear) {
    const Handle<Target> target = TargetBox("Target", {0.0f, 0.0f, 10.0f});
    const Handle<Target> bystander = TargetBox("Bystander", {2.0f, 0.0f, 9.0f});
    const Handle<ProjectileScript> slug = Launch("Slug");
    ASSERT_TRUE(slug);
    // The object's handle is taken while the projectile still flies, because the checks after the
    // hit need the object itself.
    const Handle<SceneObject> object = slug->Object();
    RunFrames(20);
    EXPECT_FLOAT_EQ(target->Taken(), 12.0f);  // spared its own blast
    // The bystander stands off the line of flight, so only the blast reaches it, and more than 0
    // but less than 10 shows the fall-off with distance.
    EXPECT_GT(bystander->Taken(), 0.0f);
    EXPECT_LT(bystander->Taken(), 10.0f);
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->IsActiveSelf());  // back in its pool
}

TEST_F(ProjectileTest, AProjectileFliesThroughItsOwnSender) {
    sender->Add<BoxCollider>();
    sender->SetPosition({0.0f, 0.0f, 3.0f});
    const Handle<Target> own = sender->Add<Target>();
    const Handle<Target> target = TargetBox("Target", {0.0f, 0.0f, 10.0f});
    Launch("Slug");
    RunFrames(20);
    EXPECT_FLOAT_EQ(target->Taken(), 12.0f);
    EXPECT_TRUE(own->hits.empty() || own->hits[0].damage < 10.0f);  // at most its blast's edge
}

TEST_F(ProjectileTest, AtTheEndOfItsLifeItDealsOnlyItsAreaDamage) {
    const Handle<Target> near = TargetBox("Near", {0.0f, 0.0f, 16.0f});  // 30 x 0.5 = 15 ahead
    const Handle<ProjectileScript> dud = Launch("Dud", Vector3::zero, Vector3::forward, &near->Object());
    ASSERT_TRUE(dud);
    // 35 frames are about 0.58 s, just past the 0.5 s life. A single hit below 12 must be the
    // splash, since a direct hit would deal the full 12.
    RunFrames(35);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_LT(near->hits[0].damage, 12.0f);
}

TEST_F(ProjectileTest, AnEndlessProjectileKeepsItsFullStrength) {
    const Handle<ProjectileScript> drifter = Launch("Drifter");
    // Ten seconds of flight would wear down a strength that fades with age; here it stays at 2 x
    // 1.0 = 2.
    RunFrames(600);
    ASSERT_TRUE(drifter);
    EXPECT_FLOAT_EQ(drifter->data.lifePercentage, 1.0f);
    EXPECT_FLOAT_EQ(drifter->data.strength, 2.0f);
    EXPECT_EQ(Projectiles::allProjectiles.size(), 1u);
}

TEST_F(ProjectileTest, AMissedShotIsAimedAsFarAsItCanFly) {
    const Handle<ProjectileScript> slug = Launch("Slug", {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(slug->data.endPosition, {1.0f, 0.0f, 120.0f}));
}

TEST_F(ProjectileTest, ThrownAndDroppedKindsStrikeTheFirstVictimThatTheyTouched) {
    for (const std::string kind : {"Barrel", "Grenade", "Mine"}) {
        SCOPED_TRACE(kind);
        const Handle<Target> victim = TargetBox(kind + "Victim", {50.0f, 0.0f, 0.0f});
        const Handle<Target> later = TargetBox(kind + "Later", {-50.0f, 0.0f, 0.0f});
        const Handle<SceneObject> road = Box(kind + "Road", {0.0f, -50.0f, 0.0f});
        const Handle<ProjectileScript> projectile = Launch(kind, {0.0f, 200.0f, 0.0f});
        ASSERT_TRUE(projectile);
        ContactListener& listener = dynamic_cast<ContactListener&>(*projectile);
        // The four contacts arrive before any frame runs, victim first. Only the first Target may
        // take the 30, although the road, a second Target and the sender follow. The projectile
        // starts at height 200, far from all of them, so no real contact gets in first.
        for (const Handle<SceneObject>& other :
             std::vector<Handle<SceneObject>>{victim->Object(), road, later->Object(), sender}) {
            Contact contact;
            contact.object = other;
            contact.colliderObject = other;
            contact.point = other->Position();
            listener.OnContactBegin(contact);
        }
        RunFrames(1);
        EXPECT_FLOAT_EQ(victim->Taken(), 30.0f);
        EXPECT_TRUE(later->hits.empty());
    }
}

TEST_F(ProjectileTest, AStuckMineWhoseHostDiesGoesOffAtOnceWithoutHurtingIt) {
    for (const std::string kind : {"Sticky", "CargoRocket"}) {
        SCOPED_TRACE(kind);
        const Handle<Target> host = TargetBox(kind + "Host", {0.0f, 0.0f, 5.0f});
        const Handle<ProjectileScript> mine = Launch(kind);
        ASSERT_TRUE(mine);
        const Handle<SceneObject> object = mine->Object();
        // 10 frames at 60 a second cover 10 units, enough to reach the host 5 ahead and become its
        // child. That is also well inside the rocket's 0.5 s burst, so only the host's end can set
        // it off.
        RunFrames(10);
        ASSERT_TRUE(object->IsChildOf(host->Object()));
        host->Object().SetActive(false);  // dead and hidden, as a car waits for its respawn
        RunFrames(2);
        EXPECT_TRUE(host->hits.empty());
        EXPECT_TRUE(Projectiles::allProjectiles.empty());
        EXPECT_FALSE(object->IsChildOf(host->Object()));
    }
}

TEST_F(ProjectileTest, AStuckMineWhoseHostIsDestroyedSurvivesItAndLeavesNoDeadEntry) {
    const Handle<Target> host = TargetBox("Host", {0.0f, 0.0f, 5.0f});
    const Handle<ProjectileScript> mine = Launch("Sticky");
    const Handle<SceneObject> object = mine->Object();
    RunFrames(10);
    // The mine is a child of the host at this moment. Its object has to leave the host to live on,
    // and its entry has to leave the list as well.
    host->Object().Destroy();
    RunFrames(2);
    EXPECT_TRUE(object);
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
}

TEST_F(ProjectileTest, AStuckMineHurtsItsHostWhenItsDelayRunsOut) {
    const Handle<Target> host = TargetBox("Host", {0.0f, 0.0f, 5.0f});
    Launch("Sticky");
    // 2.5 s is short of the row's 4 s life, so it is the delay after sticking that ends here, not
    // the life.
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(host->Taken(), 25.0f);
}

TEST_F(ProjectileTest, ABulletStreakHitsAtOnceAndShrinksAwayByAQuarterAFrame) {
    const Handle<Target> target = TargetBox("Target", {0.0f, 0.0f, 40.5f});
    HitData aimed;
    aimed.result = true;
    aimed.position = {0.0f, 0.0f, 40.0f};
    aimed.gameObject = target->Object();
    const Handle<ProjectileScript> streak =
        Projectiles::AddProjectile("Streak", Vector3::zero, Vector3::forward, aimed, nullptr, sender);
    ASSERT_TRUE(streak);
    // The damage is read before any frame runs, so the aimed HitData alone decides the hit.
    EXPECT_FLOAT_EQ(target->Taken(), 7.0f);
    const Handle<SceneObject> object = streak->Object();
    // The length starts as the distance to the aimed point, 40, and a quarter of it stays each
    // frame: 40, 10, 2.5. After 8 frames it is below 0.001 and the object is inactive.
    EXPECT_FLOAT_EQ(object->LocalScale().z, 40.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(object->LocalScale().z, 10.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(object->LocalScale().z, 2.5f);
    RunFrames(6);
    EXPECT_FALSE(object->IsActiveSelf());
}
