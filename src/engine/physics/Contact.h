#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class Collider;
class RigidBody;
class SceneObject;

// Two colliders touching, as one of them sees it. It is a copy, and safe to keep.
struct Contact {
    Vector3 point;
    Vector3 normal;            // from the other collider towards this one
    Vector3 relativeVelocity;  // the other's minus this one's, from before the solver
    Handle<Collider> ownCollider;
    Handle<Collider> collider;           // the other
    Handle<SceneObject> colliderObject;  // the other collider's own object
    Handle<SceneObject> object;          // the other body's object, or the collider's when it has no body
    Handle<RigidBody> body;              // the other
};

// For a component on a collider's object, or on its body's. Contacts come after each physics step, per pair
// of colliders and to both sides, as long as one side has a body that is free to move. When a collider goes
// while it touches, the other side gets its end with handles that are none.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact& /*aContact*/) {}
    virtual void OnContactStay(const Contact& /*aContact*/) {}
    virtual void OnContactEnd(const Contact& /*aContact*/) {}

protected:
    ~ContactListener() = default;
};

// Likewise for a trigger and a collider with a body or a character controller: one entry per overlap.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*anOther*/) {}
    virtual void OnTriggerExit(Collider& /*anOther*/) {}

protected:
    ~TriggerListener() = default;
};
