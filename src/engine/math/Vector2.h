/*
 * Supplies a vector of two floats and its arithmetic as small functions that return new values.
 * The compound operators build on the plain ones, and `Length`, `Normalized` and `Distance` all
 * rest on `LengthSquared`. Comparison is exact, which suits the plain zero that `Normalized` may
 * return better than computed values.
 */
#pragma once

#include "engine/base/Fields.h"
#include "engine/math/Math.h"

// A point or direction in a plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    FIELDS(Vector2, x, y)

    static const Vector2 zero, one, right, up;

    // Spares the square root where lengths are only compared: for a limit of 5, test against 25.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    // Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Length();
        // Dividing by a length of zero would give NaN.
        return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 anOther) const { return {x + anOther.x, y + anOther.y}; }
    constexpr Vector2 operator-(Vector2 anOther) const { return {x - anOther.x, y - anOther.y}; }
    constexpr Vector2 operator*(float aFactor) const { return {x * aFactor, y * aFactor}; }
    // The divisor must not be zero, or the parts become infinite or NaN.
    constexpr Vector2 operator/(float aDivisor) const { return {x / aDivisor, y / aDivisor}; }
    constexpr Vector2& operator+=(Vector2 anOther) { return *this = *this + anOther; }
    constexpr Vector2& operator-=(Vector2 anOther) { return *this = *this - anOther; }
    constexpr Vector2& operator*=(float aFactor) { return *this = *this * aFactor; }
    constexpr Vector2& operator/=(float aDivisor) { return *this = *this / aDivisor; }
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::right{1, 0}, Vector2::up{0, 1};

constexpr Vector2 operator*(float aFactor, Vector2 aVector) {
    return aVector * aFactor;
}
// Zero for perpendicular vectors and negative when they point more than 90 degrees apart.
constexpr float Dot(Vector2 aLeft, Vector2 aRight) {
    return aLeft.x * aRight.x + aLeft.y * aRight.y;
}
constexpr Vector2 Scale(Vector2 aLeft, Vector2 aRight) {
    return {aLeft.x * aRight.x, aLeft.y * aRight.y};
}
inline float Distance(Vector2 aFrom, Vector2 aTo) {
    return (aTo - aFrom).Length();
}
// The factor is clamped, so 1.5 ends at `aTo`.
constexpr Vector2 Lerp(Vector2 aFrom, Vector2 aTo, float aFactor) {
    return aFrom + (aTo - aFrom) * Clamp01(aFactor);
}
