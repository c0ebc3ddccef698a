#pragma once

#include "engine/physics/Collider.h"

// An upright capsule that is moved by hand and slides along what it meets. It shows up in rays, overlaps and
// triggers, and bodies bounce off it.
class CharacterController final : public CapsuleCollider {
public:
    // Returns how far it really moved.
    Vector3 Move(Vector3 aMotion);

    // Whether the last move ended on ground no steeper than the slope limit.
    bool IsGrounded() const { return grounded; }
    Vector3 GroundNormal() const { return groundNormal; }

    float slopeLimit = 45.0f;  // degrees
    float stepOffset = 0.3f;   // the highest ledge that it walks onto
    DERIVED_FIELDS(CharacterController, CapsuleCollider, slopeLimit, stepOffset)

private:
    bool grounded = false;
    Vector3 groundNormal;
};
