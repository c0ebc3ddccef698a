#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

// The driving model is tuned in forces, impulses and drag rates. Each number below is worked out by hand from
// one step of 1/60 s, so a mode that is applied twice, applied late or scaled by the wrong mass fails.

namespace {

constexpr float step = 1.0f / 60.0f;

using ForceTests = PhysicsTest;

// Pushes its body once, from a frame hook, the way the game's scripts do.
class Pusher final : public Behaviour {
public:
    Vector3 force;

private:
    void OnFrame() override {
        if (force != Vector3::zero) Object().Get<RigidBody>()->AddForce(std::exchange(force, {}));
    }
};

}  // namespace

TEST_F(ForceTests, EachModeChangesTheVelocityOnceByItsOwnRule) {
    const struct {
        ForceMode mode;
        float atOnce, afterStep;  // the speed along x, for a push of 6 on a mass of 2
    } cases[] = {
        {ForceMode::Force, 0.0f, 6.0f / 2.0f * step},
        {ForceMode::Acceleration, 0.0f, 6.0f * step},
        {ForceMode::Impulse, 3.0f, 3.0f},
        {ForceMode::VelocityChange, 6.0f, 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
        const Handle<RigidBody> body = Body(*ball, 2.0f);
        body->AddForce({6, 0, 0}, c.mode);
        EXPECT_FLOAT_EQ(body->Velocity().x, c.atOnce);
        RunFrames(1);
        EXPECT_FLOAT_EQ(body->Velocity().x, c.afterStep);
        EXPECT_FLOAT_EQ(ball->Position().x, c.afterStep * step);
        RunFrames(2);
        EXPECT_FLOAT_EQ(body->Velocity().x, c.afterStep);
        ball->DestroyNow();
    }
}

TEST_F(ForceTests, AForceFromAFrameHookActsInExactlyOneStepAlsoWithSeveralStepsAFrame) {
    for (const float physicsStep : {step, step / 2.0f}) {
        SCOPED_TRACE(physicsStep);
        Time::SetPhysicsStep(physicsStep);
        const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
        const Handle<RigidBody> body = Body(*ball, 2.0f);
        ball->Add<Pusher>()->force = {6, 0, 0};
        RunFrames(1);  // the hook runs after this frame's steps
        EXPECT_EQ(body->Velocity().x, 0.0f);
        RunFrames(3);
        EXPECT_FLOAT_EQ(body->Velocity().x, 3.0f * physicsStep);
        ball->DestroyNow();
    }
}

TEST_F(ForceTests, GravityAndDragFollowTheirRates) {
    Physics::SetGravity({0, -20, 0});
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
    const Handle<RigidBody> body = Body(*ball);
    body->drag = 1.3f;  // more than Bullet's damping can express
    body->SetVelocity({10, 0, 0});
    EXPECT_EQ(body->Velocity(), Vector3(10, 0, 0));  // a write acts at once
    RunFrames(3);
    const float kept = 1.0f - 1.3f * step;
    EXPECT_NEAR(body->Velocity().x, 10.0f * kept * kept * kept, 1e-5f);
    // Each step adds gravity and then takes the drag off the sum.
    const float fall = ((-20.0f * step * kept - 20.0f * step) * kept - 20.0f * step) * kept;
    EXPECT_NEAR(body->Velocity().y, fall, 1e-5f);

    body->useGravity = false;
    body->drag = 0.0f;
    const Vector3 before = body->Velocity();
    RunFrames(1);
    EXPECT_TRUE(Near(body->Velocity(), before, 1e-6f));
}

TEST_F(ForceTests, SpinIsCappedUnlessTheCapIsLifted) {
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
    const Handle<RigidBody> body = ball->Add<RigidBody>();
    body->angularDrag = 0.0f;
    body->SetAngularVelocity({0, 20, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(body->AngularVelocity().Length(), 7.0f);
    body->maxAngularVelocity = infinity;
    body->SetAngularVelocity({0, 20, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(body->AngularVelocity().y, 20.0f);
}

TEST_F(ForceTests, KinematicBodiesIgnoreForcesAndTeleportsKeepAnImpulse) {
    const Handle<SceneObject> lift = Ball("Lift", {0, 0, 0}, 0.5f);
    const Handle<RigidBody> kinematic = Body(*lift);
    kinematic->SetKinematic(true);
    kinematic->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    RunFrames(1);
    EXPECT_EQ(lift->Position(), Vector3::zero);

    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 20}, 0.5f);
    const Handle<RigidBody> body = Body(*ball, 2.0f);
    ball->SetPosition({10, 0, 20});
    body->AddForce({6, 0, 0}, ForceMode::Impulse);
    RunFrames(1);
    EXPECT_FLOAT_EQ(ball->Position().x, 10.0f + 3.0f * step);
    EXPECT_FLOAT_EQ(body->Velocity().x, 3.0f);
}

TEST_F(ForceTests, LocksStopPresentMotionOnTheirAxes) {
    const Handle<SceneObject> ball = Ball("Ball", {0, 0, 0}, 0.5f);
    const Handle<RigidBody> body = Body(*ball);
    body->SetVelocity({1, 2, 3});
    body->SetAngularVelocity({1, 2, 3});
    body->SetLocks({.y = true}, {.x = true, .z = true});
    EXPECT_EQ(body->Velocity(), Vector3(1, 0, 3));
    EXPECT_EQ(body->AngularVelocity(), Vector3(0, 2, 0));
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    RunFrames(1);
    EXPECT_EQ(ball->Position().y, 0.0f);
}

// A unit box of mass 6 has the inertia 6 (1 + 1) / 12 = 1 about each axis, so an angular impulse reads back
// as the same spin.
TEST_F(ForceTests, InertiaFollowsTheColliderAndTheMass) {
    const Handle<SceneObject> crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    const Handle<RigidBody> body = Body(*crate, 6.0f);
    body->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 1, 0}, 1e-5f));
    body->AddTorque({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 1, 2}, 1e-5f));
}

TEST_F(ForceTests, TheCentreOfMassIsALocalOffsetThatTheBodyTurnsAbout) {
    const Handle<SceneObject> crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    const Handle<RigidBody> body = Body(*crate, 6.0f);
    body->SetCenterOfMass({0, 0, 1});
    EXPECT_EQ(crate->Position(), Vector3::zero);
    EXPECT_TRUE(Near(body->WorldCenterOfMass(), {0, 0, 1}));

    // A push through the centre does not turn it; one at the origin, a unit behind the centre, turns it
    // by (0, 0, -1) x (1, 0, 0) = (0, -1, 0).
    body->AddForceAt({1, 0, 0}, {0, 0, 1}, ForceMode::Impulse);
    EXPECT_TRUE(Near(body->AngularVelocity(), Vector3::zero, 1e-6f));
    body->AddForceAt({1, 0, 0}, {0, 0, 0}, ForceMode::Impulse);
    EXPECT_TRUE(Near(body->Velocity(), {2.0f / 6.0f, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, -1, 0}, 1e-5f));

    // A quarter turn about the centre in 15 steps swings the origin from behind it to its left.
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity({0, 2.0f * pi, 0});
    RunFrames(15);
    EXPECT_TRUE(Near(body->WorldCenterOfMass(), {0, 0, 1}, 1e-3f));
    EXPECT_TRUE(Near(crate->Position(), {-1, 0, 1}, 1e-3f));
    EXPECT_TRUE(Near(crate->Forward(), {1, 0, 0}, 1e-3f));
}
