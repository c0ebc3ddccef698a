/*
 * Sets off blasts with AreaDamage::Create and single hits with Damage::Object, then reads the
 * outcome from two places: the hits a Target has recorded and the velocity of its RigidBody. Hits
 * are there as soon as the call returns, while a push is read only after a frame has run. Damage
 * and push are checked apart, because an object can be spared one and still get the other. Gravity
 * is switched off wherever a vertical or a zero velocity is compared.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/damage/AreaDamage.h"
#include "combat/damage/Damage.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

// Full strength within 5, none from 15 on: the midpoint, 10 out, takes half.
AreaDamageData Blast(SceneObject* aSender = nullptr) {
    // The position keeps its default, and the tests that set none place their targets around the
    // origin.
    AreaDamageData blast;
    blast.damage = 40.0f;
    blast.minDistance = 5.0f;
    blast.maxDistance = 15.0f;
    blast.sender = aSender;
    return blast;
}

}  // namespace

TEST_F(CombatTest, AreaDamageFallsOffFromItsInnerToItsOuterRadius) {
    const Handle<SceneObject> sender = SceneObject::Create("Sender");
    // Between the radii the share is (15 - distance) / (15 - 5): at 12.5 out that is 0.25, so 10
    // of the 40.
    const struct {
        float distance, damage;
    } cases[] = {{0.0f, 40.0f}, {5.0f, 40.0f}, {10.0f, 20.0f}, {12.5f, 10.0f}};
    std::vector<Handle<Target>> targets;
    // The targets stand 100 apart along z, far more than the outer radius of 15, so a blast
    // reaches its own target alone and exactly one hit is expected.
    for (size_t i = 0; i < std::size(cases); ++i) {
        targets.push_back(TargetBox(fmt::format("T{}", i), {cases[i].distance, 0.0f, 100.0f * i}));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].distance);
        AreaDamageData blast = Blast(sender);
        blast.position = {0.0f, 0.0f, 100.0f * i};
        AreaDamage::Create(blast);
        ASSERT_EQ(targets[i]->hits.size(), 1u);
        EXPECT_NEAR(targets[i]->hits[0].damage, cases[i].damage, 1e-3f);
        EXPECT_EQ(targets[i]->hits[0].sender.Get(), sender.Get());
    }
}

TEST_F(CombatTest, AColliderWhoseMiddleLiesOutsideTheBlastTakesNothingAndIsNotThrown) {
    // A long box that reaches into the sphere, while its middle is 16 away.
    const Handle<SceneObject> wall = Box("Wall", {16.0f, 0.0f, 0.0f}, {8.0f, 1.0f, 1.0f}, 50.0f);
    const Handle<Target> target = wall->Add<Target>();
    wall->Get<RigidBody>()->useGravity = false;
    AreaDamageData blast = Blast(SceneObject::Create("Sender"));
    AreaDamage::Create(blast);
    RunFrames(2);
    // The hit still arrives, with a damage of 0: a receiver has to cope with a hit that costs
    // nothing.
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 0.0f);
    EXPECT_TRUE(Near(wall->Get<RigidBody>()->Velocity(), Vector3::zero));
}

TEST_F(CombatTest, AnExcludedObjectIsSparedTheDamageButThrownAllTheSame) {
    const Handle<Target> excluded = TargetBox("Excluded", {3.0f, 0.0f, 0.0f}, 10.0f);
    AreaDamageData blast = Blast(SceneObject::Create("Sender"));
    blast.exclude.emplace_back(excluded->Object());
    AreaDamage::Create(blast);
    RunFrames(1);
    EXPECT_TRUE(excluded->hits.empty());
    // The push is a sixth of the mass times the damage, and upwards doubled: here along x only.
    const Vector3 velocity = excluded->Object().Get<RigidBody>()->Velocity();
    // At 3 out the body is within the inner radius, so the full 40 counts and the speed is about
    // 40 / 6 = 6.7. Gravity works along y and leaves x alone.
    EXPECT_GT(velocity.x, 5.0f);
}

TEST_F(CombatTest, APushChangesABodysSpeedByASixthOfTheDamageAndNeverPushesDown) {
    const Handle<Target> above = TargetBox("Above", {0.0f, 3.0f, 0.0f}, 20.0f);
    const Handle<Target> below = TargetBox("Below", {0.0f, -3.0f, 0.0f}, 20.0f);
    for (const Handle<Target>& target : {above, below}) target->Object().Get<RigidBody>()->useGravity = false;
    AreaDamage::Create(Blast(SceneObject::Create("Sender")));
    RunFrames(1);
    // Speed = 0.16667 x damage x 2 upwards, for a body straight above or below.
    const float expected = 0.16667f * 40.0f * 2.0f;
    // Both expect the same positive 13.3, the body underneath included, although the direction
    // away from the blast points down for it.
    EXPECT_NEAR(above->Object().Get<RigidBody>()->Velocity().y, expected, 0.5f);
    EXPECT_NEAR(below->Object().Get<RigidBody>()->Velocity().y, expected, 0.5f);
}

TEST_F(CombatTest, ABodyAtTheVeryCentreGetsNoPush) {
    const Handle<Target> centre = TargetBox("Centre", Vector3::zero, 20.0f);
    centre->Object().Get<RigidBody>()->useGravity = false;
    AreaDamage::Create(Blast(SceneObject::Create("Sender")));
    RunFrames(1);
    // There is no direction away from the blast at distance 0, so the velocity must stay a plain
    // zero, while the damage is still full.
    EXPECT_TRUE(Near(centre->Object().Get<RigidBody>()->Velocity(), Vector3::zero));
    EXPECT_FLOAT_EQ(centre->Taken(), 40.0f);
}

TEST_F(CombatTest, ThePlayersSideTakesTheChallengesAndTheRemoteShareOfAreaDamage) {
    Challenges::currentChallengeData.playerDamageMultiplier = 0.5f;
    const Handle<Target> player = TargetBox("Player1A7", Vector3::zero);
    // At 1 out this target is still within the inner radius, so distance takes nothing off and the
    // multiplier alone makes the difference: 40 x 0.5 = 20 against 40.
    const Handle<Target> ai = TargetBox("AI1A7", {0.0f, 0.0f, 1.0f});
    AreaDamage::Create(Blast(SceneObject::Create("Sender")));
    EXPECT_FLOAT_EQ(player->Taken(), 20.0f);
    EXPECT_FLOAT_EQ(ai->Taken(), 40.0f);
    EXPECT_TRUE(log.Has("[AreaDamage] Create(). playerDamageMultiplier applied!"));
}

TEST_F(CombatTest, DamageNeedsASenderATargetAndADamageableOnTheTargetItself) {
    const Handle<Target> target = TargetBox("Target", Vector3::zero);
    const Handle<SceneObject> child = SceneObject::Create("Child", &target->Object());
    const Handle<SceneObject> sender = SceneObject::Create("Sender");

    // A refused hit shows in the returned data, whose target stays empty. The child has no
    // damageable of its own, and the one on its parent is not used in its place.
    EXPECT_FALSE(Damage::Object(nullptr, &target->Object(), 5.0f).target);
    EXPECT_FALSE(Damage::Object(sender, nullptr, 5.0f).target);
    EXPECT_FALSE(Damage::Object(sender, child, 5.0f).target);
    EXPECT_TRUE(target->hits.empty());

    const DamageData delivered = Damage::Object(sender, &target->Object(), 100.0f);
    EXPECT_TRUE(delivered.destroyed);
    EXPECT_EQ(delivered.type, Damage::Types::Unknown);
    // A dead target is still asked; it decides for itself.
    Damage::Object(sender, &target->Object(), 1.0f);
    EXPECT_EQ(target->hits.size(), 2u);
}
