/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's by copying their
 * components; a pose carries no scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"

// Bullet does not care about handedness, so the numbers cross unchanged.

inline btVector3 ToBullet(Vector3 aVector) {
    return {aVector.x, aVector.y, aVector.z};
}
inline Vector3 FromBullet(const btVector3& aVector) {
    return {aVector.x(), aVector.y(), aVector.z()};
}

inline btTransform ToBullet(Vector3 aPosition, Quaternion aRotation) {
    // Bullet takes w last, and a zero-length quaternion gives no rotation.
    return btTransform(btQuaternion(aRotation.x, aRotation.y, aRotation.z, aRotation.w), ToBullet(aPosition));
}
inline Quaternion FromBullet(const btQuaternion& aRotation) {
    return {aRotation.x(), aRotation.y(), aRotation.z(), aRotation.w()};
}
