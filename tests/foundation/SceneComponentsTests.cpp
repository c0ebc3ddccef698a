/*
 * Checks small components that act on the scene as frames run: one sets the physics step, two turn
 * their objects and one orbits a camera around a target. Each test adds the component to an
 * object, sets its fields before the first frame and then reads the result.
 */
#include "FoundationFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/components/CameraMouse.h"
#include "foundation/components/SceneComponents.h"

namespace {

using SceneComponents = FoundationTest;

TEST_F(SceneComponents, ThePhysicsRateSetsTheStep) {
    const struct {
        int rate;
        float step;
    } cases[] = {{50, 0.02f}, {60, 1.0f / 60.0f}};
    for (const auto& c : cases) {
        const Handle<SceneObject> holder = SceneObject::Create("Rate");
        holder->Add<PhysicsUpdateRate>()->updatesPerSecond = c.rate;
        RunFrames(1);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), c.step);
    }
}

TEST_F(SceneComponents, SpinnersTurnByGameTime) {
    const Handle<SceneObject> prop = SceneObject::Create("Prop");
    prop->Add<AutoRorate>();
    RunFrames(60);
    // 60 frames are one second, at 15 degrees a second; the tolerance covers one frame's 0.25
    // degrees.
    EXPECT_NEAR(prop->EulerAngles().y, 15.0f, 0.3f);
    const Handle<SceneObject> sign = SceneObject::Create("Sign");
    sign->Add<RotateGO>();
    RunFrames(30);
    // Half a second turns it by 5 degrees the negative way, which reads as 355.
    EXPECT_NEAR(sign->EulerAngles().y, 355.0f, 0.3f);  // about its down axis
}

TEST_F(SceneComponents, TheMouseOrbitStaysWithinItsLimits) {
    EXPECT_EQ(CameraMouseDrag::ClampAngle(95.0f, -20.0f, 80.0f), 80.0f);
    EXPECT_EQ(CameraMouseDrag::ClampAngle(-400.0f, -20.0f, 80.0f), 0.0f);
    const Handle<SceneObject> target = SceneObject::Create("Target");
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    const Handle<CameraMouseDrag> orbit = camera->Add<CameraMouseDrag>();
    orbit->target = target;
    orbit->distance = 40.0f;
    orbit->velocityY = -30.0f;  // coasting upwards
    RunFrames(1);
    EXPECT_EQ(orbit->distance, 15.0f);
    // The velocity is subtracted, so -30 raises the angle from 0 to 30.
    EXPECT_EQ(orbit->rotationXAxis, 30.0f);
    EXPECT_NEAR(Distance(camera->Position(), target->Position()), 15.0f, 1e-3f);
    // Coasting loses a share of 2/60 in this frame, from -30 to -29.
    EXPECT_NEAR(orbit->velocityY, -30.0f * (1.0f - 2.0f / 60.0f), 1e-3f);
}

}  // namespace
