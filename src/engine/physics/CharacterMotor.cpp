#include "engine/physics/CharacterMotor.h"

void CharacterMotor::OnCreate() {
    controller = Object().GetOrAdd<CharacterController>();
}

// The three top speeds span an ellipse around the character.
Vector3 CharacterMotor::WantedVelocity() const {
    const Vector3 local = Object().InverseTransformDirection(ClampLength(inputMoveDirection, 1.0f));
    const float ahead = local.z * (local.z >= 0.0f ? maxForwardSpeed : maxBackwardsSpeed);
    return canControl ? Object().TransformDirection({local.x * maxSidewaysSpeed, 0.0f, ahead}).WithY(0.0f)
                      : Vector3::zero;
}

void CharacterMotor::OnFrame() {
    const float delta = Time::Delta();
    if (delta == 0.0f || !controller) return;

    const float acceleration = grounded ? maxGroundAcceleration : maxAirAcceleration;
    const float fall = std::max(velocity.y - gravity * delta, -maxFallSpeed);
    velocity = MoveTowards(velocity.WithY(0.0f), WantedVelocity(), acceleration * delta).WithY(fall);

    const bool jumps = canControl && inputJump && grounded && !jumpSpent;
    jumpSpent = inputJump && (jumpSpent || jumps);
    if (jumps) velocity.y = std::sqrt(2.0f * gravity * jumpHeight);

    // On the ground it reaches down as it goes, which keeps it on a falling slope. Over an edge that reach
    // finds nothing and is taken back.
    const Vector3 motion = velocity * delta;
    const bool clings = grounded && velocity.y <= 0.0f;
    const Vector3 reach =
        clings ? Vector3::down * std::max(controller->stepOffset, 0.5f * motion.Length()) : Vector3::zero;
    const Vector3 moved = controller->Move(motion + reach);
    if (clings && !controller->IsGrounded()) Object().SetPosition(Object().Position() - reach);

    grounded = controller->IsGrounded() && velocity.y <= 0.0f;
    const Vector3 achieved = ClampLength(moved.WithY(0.0f) / delta, velocity.WithY(0.0f).Length());
    velocity = achieved.WithY(grounded ? 0.0f : velocity.y);
}
