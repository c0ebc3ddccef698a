/*
 * Supplies the vector of three floats that serves for positions, directions and sizes, with its
 * arithmetic. Simple operations are defined here, while those that need angles or rotations are
 * only declared, because `Quaternion` is itself built on this type. `Normalized` returns an exact
 * zero for a vector without direction, and code such as `Quaternion::AngleAxis` relies on testing
 * for that with `==`.
 */
#pragma once

#include "engine/base/Fields.h"
#include "engine/math/Math.h"

// A point or direction in the left-handed world: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    FIELDS(Vector3, x, y, z)

    static const Vector3 zero, one, right, left, up, down, forward, back;

    // Enough for comparing lengths without a square root, provided the limit is squared too.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    // Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Length();
        // Dividing by a length near zero would blow rounding noise up into an arbitrary direction.
        return length > 1e-5f ? *this / length : Vector3{};
    }

    // These three return a changed copy and leave the vector itself alone.
    constexpr Vector3 WithX(float anX) const { return {anX, y, z}; }
    constexpr Vector3 WithY(float aY) const { return {x, aY, z}; }
    constexpr Vector3 WithZ(float aZ) const { return {x, y, aZ}; }

    // An index other than 0 or 1 means z, so nothing reports a wrong one. The reference lets
    // `SmoothDamp` update one axis of a velocity in place.
    constexpr float& operator[](int anAxis) { return anAxis == 0 ? x : anAxis == 1 ? y : z; }
    constexpr float operator[](int anAxis) const { return anAxis == 0 ? x : anAxis == 1 ? y : z; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 anOther) const {
        return {x + anOther.x, y + anOther.y, z + anOther.z};
    }
    constexpr Vector3 operator-(Vector3 anOther) const {
        return {x - anOther.x, y - anOther.y, z - anOther.z};
    }
    constexpr Vector3 operator*(float aFactor) const { return {x * aFactor, y * aFactor, z * aFactor}; }
    constexpr Vector3 operator/(float aDivisor) const { return {x / aDivisor, y / aDivisor, z / aDivisor}; }
    constexpr Vector3& operator+=(Vector3 anOther) { return *this = *this + anOther; }
    constexpr Vector3& operator-=(Vector3 anOther) { return *this = *this - anOther; }
    constexpr Vector3& operator*=(float aFactor) { return *this = *this * aFactor; }
    constexpr Vector3& operator/=(float aDivisor) { return *this = *this / aDivisor; }
    // Exact, without tolerance: -0 equals 0, and a vector with a NaN part does not even equal
    // itself.
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::right{1, 0, 0},
    Vector3::left{-1, 0, 0}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0}, Vector3::forward{0, 0, 1},
    Vector3::back{0, 0, -1};

constexpr Vector3 operator*(float aFactor, Vector3 aVector) {
    return aVector * aFactor;
}

// For unit vectors this is the cosine of the angle between them.
constexpr float Dot(Vector3 aLeft, Vector3 aRight) {
    return aLeft.x * aRight.x + aLeft.y * aRight.y + aLeft.z * aRight.z;
}

// Cross(right, up) is forward.
constexpr Vector3 Cross(Vector3 aLeft, Vector3 aRight) {
    // Swapping the arguments negates the result, and parallel vectors give zero.
    return {aLeft.y * aRight.z - aLeft.z * aRight.y, aLeft.z * aRight.x - aLeft.x * aRight.z,
            aLeft.x * aRight.y - aLeft.y * aRight.x};
}

// These four work on each axis by itself.
constexpr Vector3 Scale(Vector3 aLeft, Vector3 aRight) {
    return {aLeft.x * aRight.x, aLeft.y * aRight.y, aLeft.z * aRight.z};
}
// The result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
constexpr Vector3 Min(Vector3 aLeft, Vector3 aRight) {
    return {std::min(aLeft.x, aRight.x), std::min(aLeft.y, aRight.y), std::min(aLeft.z, aRight.z)};
}
constexpr Vector3 Max(Vector3 aLeft, Vector3 aRight) {
    return {std::max(aLeft.x, aRight.x), std::max(aLeft.y, aRight.y), std::max(aLeft.z, aRight.z)};
}
inline Vector3 Abs(Vector3 aVector) {
    return {std::abs(aVector.x), std::abs(aVector.y), std::abs(aVector.z)};
}

inline float Distance(Vector3 aFrom, Vector3 aTo) {
    return (aTo - aFrom).Length();
}
// A factor beyond 0 to 1 runs past the ends: 1.5 between 0 and 10 gives 15.
constexpr Vector3 LerpUnclamped(Vector3 aFrom, Vector3 aTo, float aFactor) {
    return aFrom + (aTo - aFrom) * aFactor;
}
constexpr Vector3 Lerp(Vector3 aFrom, Vector3 aTo, float aFactor) {
    return LerpUnclamped(aFrom, aTo, Clamp01(aFactor));
}
// The normal must have unit length. For (1, -1, 0) on a floor facing up the dot product is -1, so
// twice the normal is added, giving (1, 1, 0).
constexpr Vector3 Reflect(Vector3 aVector, Vector3 aNormal) {
    return aVector - aNormal * (2.0f * Dot(aVector, aNormal));
}

// Degrees from 0 to 180; 0 when either has no direction.
float Angle(Vector3 aFrom, Vector3 aTo);
// Positive for a positive turn about the axis: from forward to right about up is 90.
float SignedAngle(Vector3 aFrom, Vector3 aTo, Vector3 anAxis);

// The length of `aDirection` does not matter, and a zero direction gives zero.
Vector3 Project(Vector3 aVector, Vector3 aDirection);
// What `Project` leaves over, so the two add up to `aVector`.
Vector3 ProjectOnPlane(Vector3 aVector, Vector3 aNormal);
Vector3 ClampLength(Vector3 aVector, float aMaxLength);
// Lands exactly on `aTo` once it is within one step.
Vector3 MoveTowards(Vector3 aFrom, Vector3 aTo, float aMaxStep);

// Turns the direction evenly and blends the length.
Vector3 Slerp(Vector3 aFrom, Vector3 aTo, float aFactor);

// Keeps the length of `aFrom`.
Vector3 RotateTowards(Vector3 aFrom, Vector3 aTo, float aMaxDegrees);

// Damps each axis by itself, so every damped vector needs a velocity of its own that is kept
// between calls.
Vector3 SmoothDamp(Vector3 aFrom, Vector3 aTo, Vector3& aVelocity, float aSmoothTime, float aDeltaTime);
