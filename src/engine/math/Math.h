#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Scalar helpers. Angles are degrees everywhere but inside the standard trigonometric functions.

constexpr float pi = std::numbers::pi_v<float>;
constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float ToRadians(float aDegrees) {
    return aDegrees * (pi / 180.0f);
}
constexpr float ToDegrees(float aRadians) {
    return aRadians * (180.0f / pi);
}

// Unlike std::clamp it tolerates crossed limits: the lower one is tested first.
constexpr float Clamp(float aValue, float aLowest, float aHighest) {
    return aValue < aLowest ? aLowest : aValue > aHighest ? aHighest : aValue;
}
constexpr float Clamp01(float aValue) {
    return Clamp(aValue, 0.0f, 1.0f);
}

// Zero counts as positive.
constexpr float Sign(float aValue) {
    return aValue >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float aFrom, float aTo, float aFactor) {
    return aFrom + (aTo - aFrom) * aFactor;
}
constexpr float Lerp(float aFrom, float aTo, float aFactor) {
    return LerpUnclamped(aFrom, aTo, Clamp01(aFactor));
}

// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float aFrom, float aTo, float aValue) {
    return aFrom == aTo ? 0.0f : Clamp01((aValue - aFrom) / (aTo - aFrom));
}

constexpr float SmoothStep(float aFrom, float aTo, float aFactor) {
    const float t = Clamp01(aFactor);
    return LerpUnclamped(aFrom, aTo, t * t * (3.0f - 2.0f * t));
}

inline float MoveTowards(float aFrom, float aTo, float aMaxStep) {
    return std::abs(aTo - aFrom) <= aMaxStep ? aTo : aFrom + Sign(aTo - aFrom) * aMaxStep;
}

// Halves go to the even neighbour.
inline float Round(float aValue) {
    return std::nearbyint(aValue);
}

// Truncates like a cast, but is defined for every float: out of range saturates and NaN gives 0.
constexpr int ToInt(float aValue) {
    constexpr float limit = 2147483520.0f;
    return aValue != aValue ? 0 : static_cast<int>(Clamp(aValue, -limit, limit));
}
inline int RoundToInt(float aValue) {
    return ToInt(Round(aValue));
}
inline int FloorToInt(float aValue) {
    return ToInt(std::floor(aValue));
}
inline int CeilToInt(float aValue) {
    return ToInt(std::ceil(aValue));
}

// Wraps into 0 to `aLength`.
inline float Repeat(float aValue, float aLength) {
    return Clamp(aValue - std::floor(aValue / aLength) * aLength, 0.0f, aLength);
}
inline float PingPong(float aValue, float aLength) {
    return aLength - std::abs(Repeat(aValue, aLength * 2.0f) - aLength);
}

// The shortest turn from one angle to the other, from -180 to 180.
inline float DeltaAngle(float aFrom, float aTo) {
    const float delta = Repeat(aTo - aFrom, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
inline float LerpAngle(float aFrom, float aTo, float aFactor) {
    return aFrom + DeltaAngle(aFrom, aTo) * Clamp01(aFactor);
}

// A critically damped approach that takes about `aSmoothTime`; `aVelocity` carries over between calls.
float SmoothDamp(float aFrom, float aTo, float& aVelocity, float aSmoothTime, float aDeltaTime);

// Smooth noise from about 0 to 1 with one bump per unit.
float PerlinNoise(float anX, float aY);
