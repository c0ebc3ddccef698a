#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>

#include "engine/scene/Mesh.h"

// One collider's shape at its world scale. Rays are worked out here rather than by Bullet's general convex
// cast, which is neither exact nor able to tell that a ray starts inside.
class PhysicsShape {
public:
    struct Hit {
        float distance;
        Vector3 normal;
    };

    static std::shared_ptr<PhysicsShape> Box(Vector3 aHalfSize);
    static std::shared_ptr<PhysicsShape> Sphere(float aRadius);
    static std::shared_ptr<PhysicsShape> Capsule(float aRadius, float aHalfSpine, int anAxis);

    // None for a mesh without triangles. What is costly is kept with the mesh and shared.
    static std::shared_ptr<PhysicsShape> Hull(const Mesh& aMesh, Vector3 aScale);
    static std::shared_ptr<PhysicsShape> Triangles(const Mesh& aMesh, Vector3 aScale);

    virtual ~PhysicsShape() = default;
    virtual btCollisionShape& Solid() = 0;

    // In the shape's own frame, with a direction of unit length.
    virtual std::optional<Hit> RayCast(Vector3 anOrigin, Vector3 aDirection, float aLength) const = 0;
};
