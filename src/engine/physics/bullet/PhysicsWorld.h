#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/TouchTracker.h"

// Bullet's world, and beside it a tree of every collider at its object's pose, which answers the queries.
// It is never freed, like the scene that it mirrors.
class PhysicsWorld {
public:
    static constexpr int freeGroup = 1;
    static constexpr int fixedGroup = 2;

    using Filter = FunctionRef<bool(const ColliderProxy&)>;

    static PhysicsWorld& Get();

    // Takes in whatever was noted since the last call.
    void Update() {
        if (!notedColliders.empty() || !notedBodies.empty()) TakeNotes();
    }
    void Step(float aStep);
    void ShowPoses(float aBlend);

    // Sleeping bodies do not notice by themselves that what they rest on has moved or gone. With
    // `anAlsoDrowsy`, bodies that are about to fall asleep start their count again too.
    void WakeAround(const btCollisionObject& anObject, bool anAlsoDrowsy = false);

    // These three pass over triggers and see only the colliders on `someLayers`, a layer at a time from the
    // lowest. The visitor along a ray may shorten `aLength`.
    void AlongRay(const Ray& aRay, float& aLength, LayerMask someLayers,
                  FunctionRef<void(const ColliderProxy&)> aVisitor) const;
    RayHit Nearest(const Ray& aRay, float aLength, LayerMask someLayers, Filter aFilter) const;
    void InBox(const btDbvtVolume& aBox, LayerMask someLayers,
               FunctionRef<void(ColliderProxy&)> aVisitor) const;

    // Where `aFirst` reaches deepest into `aSecond`, with the normal that leads out.
    struct Overlap {
        Vector3 point;
        Vector3 normal;
        float depth;
    };
    std::optional<Overlap> Overlapping(btCollisionObject& aFirst, btCollisionObject& aSecond);

private:
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* aFirst, const btCollisionObject* aSecond) override;
    };

    PhysicsWorld();
    void TakeNotes();

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    TouchTracker touches;

public:
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
    // Each layer's colliders for the queries, but triggers, which they pass over. Most queries ask for a few
    // layers, so a wheel's ray never walks past the caltrops lying on the road.
    std::array<btDbvt, layerCount> queryTrees;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<LayerMask, layerCount> layerMatrix;

    std::vector<BodyProxy*> bodies;
    std::vector<ColliderProxy*> triggers;
    std::vector<Handle<Collider>> notedColliders;
    std::vector<Handle<RigidBody>> notedBodies;
    uint64_t lastColliderId = 0;
};
