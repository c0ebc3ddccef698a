#pragma once

#include "engine/math/Quaternion.h"

// A placement that may scale and shear: where the three local axes and the local origin end up. These are
// the columns of its matrix.
struct Affine {
    Vector3 x = Vector3::right;
    Vector3 y = Vector3::up;
    Vector3 z = Vector3::forward;
    Vector3 origin;

    // Scales, then turns, then moves.
    static Affine From(Vector3 aPosition, Quaternion aRotation, Vector3 aScale = Vector3::one);

    constexpr Vector3 TransformVector(Vector3 aVector) const {
        return x * aVector.x + y * aVector.y + z * aVector.z;
    }
    constexpr Vector3 TransformPoint(Vector3 aPoint) const { return TransformVector(aPoint) + origin; }

    // Negative for a mirrored placement.
    constexpr float Determinant() const { return Dot(Cross(x, y), z); }

    // A flattened placement has no inverse; the result then takes every point to zero.
    Affine Inverse() const;

    constexpr Affine operator*(const Affine& anInner) const {
        return {TransformVector(anInner.x), TransformVector(anInner.y), TransformVector(anInner.z),
                TransformPoint(anInner.origin)};
    }
};
