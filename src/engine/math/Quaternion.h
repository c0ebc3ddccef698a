#pragma once

#include "engine/math/Vector3.h"

// A rotation. A positive turn about y takes +z towards +x, and a positive turn about x dips the nose.
// In a * b, b acts in a's local frame.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    FIELDS(Quaternion, x, y, z, w)

    static const Quaternion identity;

    // Degrees, applied about z, then x, then y.
    static Quaternion Euler(Vector3 anAngles);
    static Quaternion Euler(float anX, float aY, float aZ) { return Euler(Vector3{anX, aY, aZ}); }
    static Quaternion AngleAxis(float aDegrees, Vector3 anAxis);

    // The shortest arc between two directions.
    static Quaternion FromTo(Vector3 aFrom, Vector3 aTo);

    // Points +z along `aForward`. A zero direction gives the identity, and one parallel to the up hint the
    // shortest arc from +z.
    static Quaternion Look(Vector3 aForward, Vector3 anUp = Vector3::up);

    // Each from 0 up to 360; the pitch lies within 90 of level.
    Vector3 EulerAngles() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    constexpr Quaternion operator*(Quaternion anOther) const {
        const Quaternion& b = anOther;
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vector3 operator*(Vector3 aVector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twist = Cross(axis, aVector) * 2.0f;
        return aVector + twist * w + Cross(axis, twist);
    }
    constexpr Quaternion& operator*=(Quaternion anOther) { return *this = *this * anOther; }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// Both go the short way and clamp their factor. Lerp is normalised linear.
Quaternion Lerp(Quaternion aFrom, Quaternion aTo, float aFactor);
Quaternion Slerp(Quaternion aFrom, Quaternion aTo, float aFactor);

float Angle(Quaternion aFrom, Quaternion aTo);
Quaternion RotateTowards(Quaternion aFrom, Quaternion aTo, float aMaxDegrees);
