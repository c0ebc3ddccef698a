#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/scene/Handle.h"
#include "engine/scene/LayerMask.h"

class Collider;
class RigidBody;
class SceneObject;

struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Handle<Collider> collider;
    Handle<SceneObject> object;  // the collider's own
    Handle<RigidBody> body;      // none for a collider without a body

    explicit operator bool() const { return collider != nullptr; }
};

// The physical world and the questions that can be put to it. A query sees every pose written before it.
//
// Rays skip back faces, triggers and any collider that they start inside. A miss is a record of zeros, and a
// zero direction hits nothing.
class Physics {
public:
    static RayHit RayCast(const Ray& aRay, float aLength = infinity, LayerMask aLayers = allLayers);
    static RayHit LineCast(Vector3 aFrom, Vector3 aTo, LayerMask aLayers = allLayers);

    // One hit for each collider, nearest first.
    static std::vector<RayHit> RayCastAll(const Ray& aRay, float aLength = infinity,
                                          LayerMask aLayers = allLayers);

    // The colliders whose true shapes touch the sphere, each once, triggers aside.
    static std::vector<Handle<Collider>> OverlapSphere(Vector3 aCenter, float aRadius,
                                                       LayerMask aLayers = allLayers);

    static Vector3 Gravity();
    static void SetGravity(Vector3 aGravity);

    // Lasts until either collider stops running. Before both run there is nothing to note, and nothing is.
    static void IgnoreCollision(Collider& aFirst, Collider& aSecond, bool anIgnored = true);
    // Whether both colliders run and the pair is ignored now.
    static bool IsCollisionIgnored(const Collider& aFirst, const Collider& aSecond);
    static void SetLayersCollide(int aFirst, int aSecond, bool aCollide);
};
