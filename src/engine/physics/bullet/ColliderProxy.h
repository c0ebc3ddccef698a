#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/PhysicsShape.h"

// What the simulation sees as one thing: a body with its colliders, or a collider by itself.
struct Solid {
    std::vector<ColliderProxy*> colliders;
};

// A collider's place in the physical world. Changes are only noted, and take effect in Update.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& aCollider);

    void Enter();
    void Leave();
    void NoteMoved();
    void NoteChanged();      // its shape, layer or body
    void RefreshContacts();  // its material
    void Update();

    RayHit RayCast(const Ray& aRay, float aLength) const;

    // By the layer matrix and the ignored pairs.
    bool Interacts(const ColliderProxy& anOther) const;

    Collider& collider;
    uint64_t id = 0;  // rises with each entry into the world; 0 outside it
    int layer = 0;
    Handle<RigidBody> body;
    std::vector<uint64_t> ignored;

    std::shared_ptr<PhysicsShape> shape;
    btCollisionObject probe;  // the shape at the object's pose; the simulation holds it when there is no body
    btTransform placeInBody = btTransform::getIdentity();
    btDbvtVolume box;

private:
    void Rebuild();
    void Withdraw();
    void Place();

    Solid alone{{this}};
    btDbvtNode* leaf = nullptr;
    Vector3 scale;
    bool noted = false;
    bool changed = false;
};
