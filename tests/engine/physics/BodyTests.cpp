#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

// Cars are built in pieces at run time, shots ignore their own car, and cameras read interpolated poses.

namespace {

using PhysicsBodies = PhysicsTest;

// Notes the pose that each kind of hook sees.
class PoseReader final : public Behaviour {
public:
    std::vector<float> inPhysics, inFrame;

private:
    void OnPhysicsStep() override { inPhysics.push_back(Object().Position().x); }
    void OnFrame() override { inFrame.push_back(Object().Position().x); }
};

// Whether a ball thrown at a wall bounces back or passes through.
bool BallPassesWall(const std::function<void(Collider& aBall, Collider& aWall)>& aSetUp) {
    const Handle<SceneObject> wall = PhysicsTest::Box("Wall", {0, 0, 5}, {10, 10, 1});
    const Handle<SceneObject> ball = PhysicsTest::Ball("Ball", {0, 0, 0}, 0.5f);
    PhysicsTest::Body(*ball)->SetVelocity({0, 0, 10});
    aSetUp(*ball->Get<Collider>(), *wall->Get<Collider>());
    RunFrames(60);
    const bool passed = ball->Position().z > 5.0f;
    wall->DestroyNow();
    ball->DestroyNow();
    return passed;
}

}  // namespace

TEST_F(PhysicsBodies, BodyAndColliderComeInEitherOrderAndWorldScaleApplies) {
    Physics::SetGravity({0, -20, 0});
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    const Handle<SceneObject> first = SceneObject::Create("ColliderFirst");
    first->SetPosition({-3, 3, 0});
    first->Add<SphereCollider>()->SetRadius(0.5f);
    first->Add<RigidBody>();
    const Handle<SceneObject> second = SceneObject::Create("BodyFirst");
    second->SetPosition({3, 3, 0});
    second->SetLocalScale({2, 2, 2});
    second->Add<RigidBody>();
    second->Add<SphereCollider>()->SetRadius(0.5f);
    RunSeconds(2.0f);
    EXPECT_NEAR(first->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(second->Position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsBodies, IgnoredPairsAndTheLayerMatrixLetBodiesPass) {
    EXPECT_FALSE(BallPassesWall([](Collider&, Collider&) {}));
    EXPECT_TRUE(
        BallPassesWall([](Collider& aBall, Collider& aWall) { Physics::IgnoreCollision(aBall, aWall); }));
    EXPECT_TRUE(BallPassesWall([](Collider& aBall, Collider& aWall) {
        aBall.Object().SetLayer(10);
        aWall.Object().SetLayer(11);
        Physics::SetLayersCollide(10, 11, false);
    }));
    Physics::SetLayersCollide(10, 11, true);
    EXPECT_FALSE(BallPassesWall([](Collider& aBall, Collider& aWall) {
        aBall.Object().SetLayer(10);
        aWall.Object().SetLayer(11);
    }));
}

// Pairs that may not meet are passed over, so letting them meet must bring them together at once, even for a
// ball that has fallen asleep half inside a box and so never moves to have its pairs looked at again.
TEST_F(PhysicsBodies, APairLetMeetAgainMeetsAtOnce) {
    const struct {
        const char* what;
        std::function<void(Collider&, Collider&)> part, meet;
    } ways[] = {
        {"ignored pair", [](Collider& aBall, Collider& aBox) { Physics::IgnoreCollision(aBall, aBox); },
         [](Collider& aBall, Collider& aBox) { Physics::IgnoreCollision(aBall, aBox, false); }},
        {"layer matrix",
         [](Collider& aBall, Collider& aBox) {
             aBall.Object().SetLayer(10);
             aBox.Object().SetLayer(11);
             Physics::SetLayersCollide(10, 11, false);
         },
         [](Collider&, Collider&) { Physics::SetLayersCollide(10, 11, true); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const Handle<SceneObject> box = Box("Box", {0, -10, 0}, {20, 20, 20});
        const Handle<SceneObject> ball = Ball("Ball", {0, -0.2f, 0}, 0.5f);
        Body(*ball);
        way.part(*ball->Get<Collider>(), *box->Get<Collider>());
        RunSeconds(3.0f);
        ASSERT_NEAR(ball->Position().y, -0.2f, 1e-4f) << "left where it is while they may not meet";
        ASSERT_TRUE(ball->Get<RigidBody>()->IsSleeping());
        way.meet(*ball->Get<Collider>(), *box->Get<Collider>());
        RunSeconds(1.0f);
        EXPECT_GT(ball->Position().y, 0.2f) << "pushed out once they may";
        ball->DestroyNow();
        box->DestroyNow();
    }
}

// A pair is noted only while both run, and forgotten when either stops: the query says which holds now.
TEST_F(PhysicsBodies, AnIgnoredPairHoldsOnlyWhileBothCollidersRun) {
    const Handle<SceneObject> a = Ball("A", {0, 5, 0}, 0.5f);
    const Handle<SceneObject> b = Ball("B", {3, 5, 0}, 0.5f);
    Collider& first = *a->Get<Collider>();
    Collider& second = *b->Get<Collider>();
    RunFrames(1);
    EXPECT_FALSE(Physics::IsCollisionIgnored(first, second));
    Physics::IgnoreCollision(first, second);
    EXPECT_TRUE(Physics::IsCollisionIgnored(first, second));
    EXPECT_TRUE(Physics::IsCollisionIgnored(second, first));
    b->SetActive(false);
    RunFrames(1);
    b->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Physics::IsCollisionIgnored(first, second)) << "forgotten once one stopped running";
}

TEST_F(PhysicsBodies, FrameHooksSeeTheInterpolatedPoseAndPhysicsHooksTheTrueOne) {
    Time::SetPhysicsStep(1.0f / 30.0f);
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
    const Handle<RigidBody> body = Body(*ball);
    body->interpolate = true;
    body->SetVelocity({30, 0, 0});  // one unit a step
    const Handle<PoseReader> reader = ball->Add<PoseReader>();
    RunFrames(6);
    // Steps come every other frame. Frames trail the simulation by one step, which lets every frame after
    // the first step see a pose of its own: halfway, then whole.
    EXPECT_EQ(reader->inPhysics, (std::vector<float>{0, 1, 2}));
    ASSERT_EQ(reader->inFrame.size(), 6u);
    EXPECT_EQ(reader->inFrame[1], 0.0f);
    for (size_t i = 2; i < 6; ++i) EXPECT_NEAR(reader->inFrame[i] - reader->inFrame[i - 1], 0.5f, 1e-4f) << i;
}

TEST_F(PhysicsBodies, AFullyLockedBodyIsHitLikeAWallAndGetsItsContacts) {
    const Handle<SceneObject> post = Box("Post", {0, 0, 5}, {10, 10, 1});
    Body(*post)->SetLocks(AxisLocks::all, AxisLocks::all);
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
    Body(*ball)->SetVelocity({0, 0, 10});
    RunFrames(60);
    EXPECT_LT(ball->Position().z, 5.0f);
    EXPECT_EQ(post->Position(), Vector3(0, 0, 5));
}

TEST_F(PhysicsBodies, TheCharacterMotorWalksLandsJumpsAndShowsUpInQueries) {
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100});
    const Handle<SceneObject> walker = SceneObject::Create("Walker");
    walker->SetPosition({0, 3, 0});
    const Handle<CharacterMotor> motor = walker->Add<CharacterMotor>();
    const Handle<CharacterController> capsule = walker->Get<CharacterController>();
    ASSERT_TRUE(capsule);
    RunSeconds(1.5f);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_NEAR(walker->Position().y, 1.0f, 0.05f);  // a capsule of height 2 stands on the floor

    motor->inputMoveDirection = {0, 0, 1};
    RunSeconds(1.0f);
    EXPECT_NEAR(motor->velocity.z, motor->maxForwardSpeed, 1e-3f);

    motor->inputJump = true;
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highest = std::max(highest, walker->Position().y);
    }
    EXPECT_NEAR(highest - 1.0f, motor->jumpHeight, 0.2f);

    const RayHit hit = Physics::RayCast({walker->Position() + Vector3{0, 0, 5}, {0, 0, -1}});
    EXPECT_EQ(hit.collider, capsule);
    const auto near = Physics::OverlapSphere(walker->Position(), 0.1f);
    EXPECT_NE(std::ranges::find(near, Handle<Collider>(capsule)), near.end());
}

TEST_F(PhysicsBodies, AMaterialSwappedOnALiveColliderTakesEffectAtOnce) {
    Physics::SetGravity({0, -10, 0});
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100});
    const Handle<SceneObject> crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    const Handle<RigidBody> body = Body(*crate);
    RunFrames(10);  // settled on the floor, touching it
    body->SetVelocity({5, 0, 0});
    RunFrames(12);
    const float sliding = body->Velocity().x;
    EXPECT_NEAR(sliding, 5.0f - 0.6f * 10.0f * 12 * (1 / 60.0f), 0.2f);  // the default friction of 0.6

    auto ice = MakeAsset<PhysicMaterial>();
    ice->friction = 0.0f;
    ice->frictionCombine = PhysicMaterial::Combine::Minimum;
    crate->Get<BoxCollider>()->SetMaterial(ice);
    RunFrames(18);
    EXPECT_NEAR(body->Velocity().x, sliding, 0.05f);
}

TEST_F(PhysicsBodies, AMaterialSwappedUnderABodyAtRestLetsItSlide) {
    Physics::SetGravity({0, -10, 0});
    const Handle<SceneObject> slope = Box("Slope", {0, -0.5f, 0}, {100, 1, 100});
    slope->SetRotation(Quaternion::Euler(0, 0, 20));  // gentler than the default friction holds
    const Handle<SceneObject> crate = Box("Crate", slope->TransformPoint({0, 1.0f, 0}), {1, 1, 1});
    crate->SetRotation(slope->Rotation());
    const Handle<RigidBody> body = Body(*crate);
    RunSeconds(2.0f);
    const Vector3 resting = crate->Position();
    EXPECT_LT(body->Velocity().Length(), 0.05f);

    auto ice = MakeAsset<PhysicMaterial>();
    ice->friction = 0.0f;
    ice->frictionCombine = PhysicMaterial::Combine::Minimum;
    slope->Get<BoxCollider>()->SetMaterial(ice);
    RunSeconds(1.0f);
    EXPECT_GT(Distance(crate->Position(), resting), 1.0f);
}

// The game and the tools may both install the engine; a second install must not step the world twice a frame.
TEST_F(PhysicsBodies, InstallingAgainStepsTheWorldOnceAFrame) {
    InstallPhysics();
    Physics::SetGravity({0, -6, 0});
    const Handle<SceneObject> ball = Ball("Ball", {0, 10, 0}, 0.5f);
    const Handle<RigidBody> body = Body(*ball);
    RunSeconds(0.5f);
    EXPECT_NEAR(body->Velocity().y, -3.0f, 0.01f);
}
