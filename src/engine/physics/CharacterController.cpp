/*
 * Moves a capsule through the physics world without leaving the motion to forces. The motion is
 * cut into strides, and after each one the capsule is pushed out of what it overlaps, in a few
 * rounds because leaving one collider may enter another. The ground state is rebuilt on the way,
 * and the displacement that results is applied to the object and returned.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

// The capsule advances by less than its radius at a time and is pushed out of whatever it then reaches into.
Vector3 CharacterController::Move(Vector3 aMotion) {
    constexpr int mostStrides = 64;
    constexpr int mostPushes = 4;
    constexpr float settled = 1e-4f;

    PhysicsWorld& world = PhysicsWorld::Get();
    world.Update();
    ColliderProxy& self = Proxy();
    if (!self.shape) return {};

    btCollisionObject capsule;
    capsule.setCollisionShape(&self.shape->Solid());
    capsule.setWorldTransform(self.probe.getWorldTransform());
    // A reference, so each change below moves the capsule itself.
    btVector3& position = capsule.getWorldTransform().getOrigin();
    const btVector3 start = position;
    const btVector3 extents = self.box.Extents();
    // The y of a unit normal is the cosine of its slope: a limit of 45 degrees accepts 0.707 and
    // above.
    const float leastGroundSlope = std::cos(ToRadians(slopeLimit));

    const auto pushOutOf = [&](ColliderProxy& anOther) {
        const auto overlap = &anOther != &self && self.Interacts(anOther)
                                 ? world.Overlapping(capsule, anOther.probe)
                                 : std::nullopt;
        if (!overlap) return false;
        // A contact low on the capsule counts as ground even when steep, which lets it climb
        // steps.
        const bool isLedge =
            overlap->normal.y > 0.1f && overlap->point.y < position.y() - extents.y() + stepOffset;
        if (overlap->normal.y >= leastGroundSlope ||
            isLedge) {  // straight up, so that it does not slide down
            grounded = true;
            groundNormal = overlap->normal;
            // With depth 0.2 and y 0.8 it rises 0.25, which is 0.2 along the normal.
            position += btVector3(0.0f, overlap->depth / overlap->normal.y, 0.0f);
        } else {  // level, so that it cannot climb a steep face
            position += ToBullet(overlap->normal.WithY(std::min(overlap->normal.y, 0.0f)).Normalized() *
                                 overlap->depth);
        }
        return overlap->depth > settled;
    };

    grounded = false;
    // At least one stride, so that even zero motion resolves overlaps and finds the ground. With a
    // smallest extent of 0.5, a motion of 1 gives 1 / 0.4 = 2.5, so 3 strides.
    const int strides =
        std::clamp(CeilToInt(aMotion.Length() / (0.8f * extents[extents.minAxis()])), 1, mostStrides);
    for (int stride = 0; stride < strides; ++stride) {
        position += ToBullet(aMotion / static_cast<float>(strides));
        bool pushed = true;
        for (int push = 0; pushed && push < mostPushes; ++push) {
            pushed = false;
            world.InBox(btDbvtVolume::FromCE(position, extents), world.layerMatrix[self.layer],
                        [&](ColliderProxy& anOther) { pushed |= pushOutOf(anOther); });
        }
    }
    const Vector3 moved = FromBullet(position - start);
    Object().SetPosition(Object().Position() + moved);
    return moved;
}
