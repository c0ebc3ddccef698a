/*
 * Moves a camera by the mouse in two ways. The drag behaviour takes its starting angles from the
 * object, then each late frame turns mouse motion into velocity, velocity into angles and angles
 * into a pose. The other behaviour circles at a steady speed, and the mouse only chooses the
 * direction.
 */
#include "foundation/components/CameraMouse.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"

float CameraMouseDrag::ClampAngle(float anAngle, float aMin, float aMax) {
    if (anAngle < -360.0f || anAngle > 360.0f) anAngle = 0.0f;
    return std::clamp(anAngle, aMin, aMax);
}

void CameraMouseDrag::OnStart() {
    const Vector3 angles = Object().EulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = angles.x;
    // Physics must not turn a body whose rotation is set here; its position locks stay as they
    // were.
    if (const Handle<RigidBody> body = Object().Get<RigidBody>())
        body->SetLocks(body->PositionLocks(), AxisLocks::all);
}

void CameraMouseDrag::OnLateFrame() {
    if (!target) return;
    if (Input::Held(MouseButton::Left)) {
        const Vector2 motion = Input::MouseMotion();
        velocityX += xSpeed * motion.x * distance * 0.02f;
        velocityY += ySpeed * motion.y * 0.02f;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const Quaternion rotation = Quaternion::Euler({rotationXAxis, rotationYAxis, 0.0f});
    distance = std::clamp(distance - Input::MouseWheel() * 5.0f, distanceMin, distanceMax);
    Object().SetPose(target->Position() + rotation * Vector3{0.0f, 0.0f, -distance}, rotation);
    // Capped at 1 so that a long frame stops the orbit instead of reversing it. With smoothTime 2
    // and a frame of 0.02 s, t is 0.04 and 96% of the velocity remains.
    const float t = std::clamp(Time::Delta() * smoothTime, 0.0f, 1.0f);
    velocityX += (0.0f - velocityX) * t;
    velocityY += (0.0f - velocityY) * t;
}

void CameraMouseRotate::OnFrame() {
    if (!target) return;
    Object().LookAt(target->Position());
    const float horizontal = Input::MouseMotion().x;
    if (horizontal < 0.0f) {
        mLeft = false;
    } else if (horizontal > 0.0f) {
        mLeft = true;
    }
    const float step = RotationSpeed * Time::Delta();
    Object().MoveBy({mLeft ? -step : step, 0.0f, 0.0f});
}
