/*
 * Colliders keep the settings of a shape and leave the simulation to their ColliderProxy. Setters
 * store the new values and note the proxy as changed, and pose, layer and parent changes end in
 * the same notes. The queries let the PhysicsWorld update before they look. For the proxy,
 * BuildShape turns a subclass's settings and the object's scale into a PhysicsShape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace {

// Keeps flat or zero-sized shapes from vanishing: a box of size (2, 0, 2) gets half extents (1,
// 0.001, 1).
constexpr float leastSize = 1e-3f;

float Largest(Vector3 aVector) {
    return std::max({aVector.x, aVector.y, aVector.z});
}

}  // namespace

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

Handle<RigidBody> Collider::Body() const {
    return Object().GetInParents<RigidBody>();
}

void Collider::SetTrigger(bool aTrigger) {
    if (std::exchange(isTrigger, aTrigger) != aTrigger) ShapeChanged();
}

void Collider::SetMaterial(Asset<PhysicMaterial> aMaterial) {
    // The right side reads the member, because aMaterial has been moved from by then.
    if (std::exchange(material, std::move(aMaterial)) != material) proxy->RefreshContacts();
}

Bounds Collider::WorldBounds() const {
    PhysicsWorld::Get().Update();
    if (!proxy->shape) return {Object().Position(), {}};
    return Bounds::FromCorners(FromBullet(proxy->box.Mins()), FromBullet(proxy->box.Maxs()));
}

RayHit Collider::RayCast(const Ray& aRay, float aLength) const {
    PhysicsWorld::Get().Update();
    return proxy->RayCast(aRay, aLength);
}

void Collider::OnEnable() {
    WatchPose();
    proxy->Enter();
}

void Collider::OnDisable() {
    proxy->Leave();
}

void Collider::ShapeChanged() {
    proxy->NoteChanged();
}

void Collider::OnPoseChanged() {
    proxy->NoteMoved();
}

void Collider::OnLayerChanged() {
    proxy->NoteChanged();
}

void Collider::OnParentChanged() {
    // Body() searches from the new parent while the proxy still holds the old body. Under the same
    // body only the place differs.
    Body() == proxy->body ? proxy->NoteMoved() : proxy->NoteChanged();
}

void BoxCollider::SetBox(Vector3 aCenter, Vector3 aSize) {
    center = aCenter;
    size = aSize;
    ShapeChanged();
}

std::shared_ptr<PhysicsShape> BoxCollider::BuildShape(Vector3 aScale, bool) const {
    return PhysicsShape::Box(Max(Abs(Scale(size, aScale)) * 0.5f, Vector3::one * leastSize));
}

void SphereCollider::SetSphere(Vector3 aCenter, float aRadius) {
    center = aCenter;
    radius = aRadius;
    ShapeChanged();
}

void SphereCollider::Fit(const Bounds& aLocalBounds) {
    SetSphere(aLocalBounds.center, Largest(aLocalBounds.extents));
}

std::shared_ptr<PhysicsShape> SphereCollider::BuildShape(Vector3 aScale, bool) const {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 under (1, -3, 2)
    // becomes 1.5.
    return PhysicsShape::Sphere(std::max(leastSize, radius * Largest(Abs(aScale))));
}

void CapsuleCollider::SetCapsule(Vector3 aCenter, float aRadius, float aHeight, int anAxis) {
    center = aCenter;
    radius = aRadius;
    height = aHeight;
    axis = anAxis;
    ShapeChanged();
}

void CapsuleCollider::Fit(const Bounds& aLocalBounds) {
    SetCapsule(aLocalBounds.center, Largest(aLocalBounds.extents.WithY(0.0f)), aLocalBounds.Size().y);
}

std::shared_ptr<PhysicsShape> CapsuleCollider::BuildShape(Vector3 aScale, bool) const {
    Vector3 across = Abs(aScale);
    // Takes the scale along the axis out and leaves zero, so that Largest sees only the two
    // directions across.
    const float along = std::exchange(across[axis], 0.0f);
    const float scaledRadius = std::max(leastSize, radius * Largest(across));
    // The second value is half the straight part, without the caps. Radius 0.5 and height 2,
    // scaled by 2 along the axis, give 2 - 0.5 = 1.5. A capsule shorter than its caps ends as a
    // sphere.
    return PhysicsShape::Capsule(scaledRadius, std::max(0.0f, 0.5f * height * along - scaledRadius), axis);
}

void MeshCollider::SetMesh(Asset<Mesh> aMesh) {
    mesh = std::move(aMesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool aConvex) {
    if (std::exchange(convex, aConvex) != aConvex) ShapeChanged();
}

std::shared_ptr<PhysicsShape> MeshCollider::BuildShape(Vector3 aScale, bool aMoving) const {
    if (!mesh) return nullptr;
    return convex || aMoving ? PhysicsShape::Hull(*mesh, aScale) : PhysicsShape::Triangles(*mesh, aScale);
}
