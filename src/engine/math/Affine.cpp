/*
 * Builds a transform from position, rotation and scale, and inverts one, holding it as three
 * column vectors and an origin.
 */
#include "engine/math/Affine.h"

// The quaternion must have unit length, as nothing normalises it here. Scale acts before rotation.
Affine Affine::From(Vector3 aPosition, Quaternion aRotation, Vector3 aScale) {
    const auto [x, y, z, w] = aRotation;
    return {Vector3{1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y)} * aScale.x,
            Vector3{2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x)} * aScale.y,
            Vector3{2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y)} * aScale.z,
            aPosition};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // A flattened transform has no inverse; it yields all zeros instead of infinities.
    const float factor = std::abs(determinant) > 1e-30f ? 1.0f / determinant : 0.0f;
    const Vector3 rowX = Cross(y, z) * factor;
    const Vector3 rowY = Cross(z, x) * factor;
    const Vector3 rowZ = Cross(x, y) * factor;
    return {{rowX.x, rowY.x, rowZ.x},
            {rowX.y, rowY.y, rowZ.y},
            {rowX.z, rowY.z, rowZ.z},
            {-Dot(rowX, origin), -Dot(rowY, origin), -Dot(rowZ, origin)}};
}
