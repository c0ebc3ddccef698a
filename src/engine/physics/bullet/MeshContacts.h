#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

// A triangle mesh at a scale, against which a convex shape's contacts skip the triangles that lie too far
// from the shape to touch it. Bullet runs its closest-point search on every triangle whose box meets the
// shape's, and most of those triangles, beside or below a car rather than under its wheels, give nothing.
// Leaving them out is exact: each triangle is searched afresh, so one that gives no point changes nothing,
// and the rest are searched in the same order as before.
class SievedMeshShape final : public btScaledBvhTriangleMeshShape {
public:
    using btScaledBvhTriangleMeshShape::btScaledBvhTriangleMeshShape;

    void processAllTriangles(btTriangleCallback* aCallback, const btVector3& aLowest,
                             const btVector3& aHighest) const override;
};

// Has the dispatcher seek contacts between convex shapes and sieved meshes through the sieve. Other pairs,
// and queries for closest points, are found as Bullet finds them.
void SieveMeshContacts(btCollisionDispatcher& aDispatcher);
