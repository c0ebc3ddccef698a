#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/scene/Behaviour.h"

// Walks, falls and jumps its object's character controller, adding one when there is none. It moves once a
// frame, in game time, after the vehicles have set its inputs.
class CharacterMotor final : public Behaviour {
public:
    bool IsGrounded() const { return grounded; }

    Vector3 inputMoveDirection;  // in the world; its length, up to 1, is the share of the top speed
    bool inputJump = false;      // one jump for each time that it is set
    bool canControl = true;      // while clear, both inputs are ignored
    Vector3 velocity;

    float maxForwardSpeed = 10.0f;
    float maxSidewaysSpeed = 10.0f;
    float maxBackwardsSpeed = 10.0f;
    float maxGroundAcceleration = 30.0f;
    float maxAirAcceleration = 20.0f;
    float gravity = 20.0f;
    float maxFallSpeed = 60.0f;
    float jumpHeight = 2.0f;
    FIELDS(CharacterMotor, maxForwardSpeed, maxSidewaysSpeed, maxBackwardsSpeed, maxGroundAcceleration,
           maxAirAcceleration, gravity, maxFallSpeed, jumpHeight)

private:
    void OnCreate() override;
    void OnFrame() override;
    Vector3 WantedVelocity() const;

    Handle<CharacterController> controller;
    bool grounded = false;
    bool jumpSpent = false;
};
