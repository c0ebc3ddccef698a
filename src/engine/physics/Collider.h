#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Mesh.h"

class ColliderProxy;
class PhysicsShape;

// A solid shape or a trigger, scaled with its object. It belongs to the nearest rigid body on its object or
// above, whichever of the two was added first. Without a body it is immovable to others, and follows its
// object all the same.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Handle<RigidBody> Body() const;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool aTrigger);

    // A swap takes effect at the next step, also for what already touches or rests on the collider.
    const Asset<PhysicMaterial>& Material() const { return material; }
    void SetMaterial(Asset<PhysicMaterial> aMaterial);

    // A point at the object while the collider is not running.
    Bounds WorldBounds() const;
    RayHit RayCast(const Ray& aRay, float aLength = infinity) const;

    // For the rest of the physics module.
    ColliderProxy& Proxy() const { return *proxy; }
    virtual std::shared_ptr<PhysicsShape> BuildShape(Vector3 aScale, bool aMoving) const = 0;
    virtual Vector3 ShapeCenter() const { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();

private:
    void OnPoseChanged() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;

    bool isTrigger = false;
    Asset<PhysicMaterial> material;
    FIELDS(Collider, isTrigger, material)

    std::unique_ptr<ColliderProxy> proxy;
};

// The box, sphere and capsule do not size themselves: give them the bounds of the mesh to fit.

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return center; }
    Vector3 Size() const { return size; }
    void SetBox(Vector3 aCenter, Vector3 aSize);
    void Fit(const Bounds& aLocalBounds) { SetBox(aLocalBounds.center, aLocalBounds.Size()); }

private:
    std::shared_ptr<PhysicsShape> BuildShape(Vector3 aScale, bool aMoving) const override;
    Vector3 ShapeCenter() const override { return center; }

    Vector3 center;
    Vector3 size = Vector3::one;
    DERIVED_FIELDS(BoxCollider, Collider, center, size)
};

class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return center; }
    float Radius() const { return radius; }
    void SetSphere(Vector3 aCenter, float aRadius);
    void SetRadius(float aRadius) { SetSphere(center, aRadius); }
    void Fit(const Bounds& aLocalBounds);

private:
    std::shared_ptr<PhysicsShape> BuildShape(Vector3 aScale, bool aMoving) const override;
    Vector3 ShapeCenter() const override { return center; }

    Vector3 center;
    float radius = 0.5f;
    DERIVED_FIELDS(SphereCollider, Collider, center, radius)
};

class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }

    // The height includes both caps; the axis is 0, 1 or 2 for x, y or z.
    void SetCapsule(Vector3 aCenter, float aRadius, float aHeight, int anAxis = 1);
    void Fit(const Bounds& aLocalBounds);

private:
    std::shared_ptr<PhysicsShape> BuildShape(Vector3 aScale, bool aMoving) const override;
    Vector3 ShapeCenter() const override { return center; }

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int axis = 1;
    DERIVED_FIELDS(CapsuleCollider, Collider, center, radius, height, axis)
};

// A mesh's triangles, or its convex hull. On a body that is not kinematic, and as a trigger, it is always
// the hull. Without a mesh it collides with nothing.
class MeshCollider final : public Collider {
public:
    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> aMesh);
    bool IsConvex() const { return convex; }
    void SetConvex(bool aConvex);

private:
    std::shared_ptr<PhysicsShape> BuildShape(Vector3 aScale, bool aMoving) const override;

    Asset<Mesh> mesh;
    bool convex = false;
    DERIVED_FIELDS(MeshCollider, Collider, mesh, convex)
};
