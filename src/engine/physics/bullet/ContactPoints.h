#pragma once

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/bullet/ColliderProxy.h"

inline const Solid& SolidOf(const btCollisionObject& anObject) {
    return *static_cast<const Solid*>(anObject.getUserPointer());
}

// Bullet calls this for each contact point that it finds. It applies the physic materials, smooths the seams
// of triangle meshes, and leaves in the point's part numbers which collider of each side's Solid it is on.
bool PrepareContactPoint(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aSideA, int, int,
                         const btCollisionObjectWrapper* aSideB, int, int);
