/*
 * Builds, reads and blends rotations, with glm doing part of the arithmetic. `FromTo` measures an
 * angle and hands it to `AngleAxis`, `Look` falls back on `FromTo` when its up hint is of no use,
 * and `RotateTowards` measures with `Angle` before it blends with `Slerp`. Input directions are
 * normalised first, and one too short to use ends in the identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace {

glm::vec3 ToGlm(Vector3 aVector) {
    return {aVector.x, aVector.y, aVector.z};
}

glm::quat ToGlm(Quaternion aRotation) {
    // The constructor of glm takes w first, while `Quaternion` keeps it last.
    return {aRotation.w, aRotation.x, aRotation.y, aRotation.z};
}

Quaternion FromGlm(glm::quat aRotation) {
    return {aRotation.x, aRotation.y, aRotation.z, aRotation.w};
}

// Rounding noise just below zero would otherwise read as almost 360.
float ToWrappedDegrees(float aRadians) {
    const float degrees = ToDegrees(aRadians);
    return degrees < -1e-3f ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 anAngles) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about x gives x = w =
    // 0.707.
    const Vector3 half = anAngles * ToRadians(0.5f);
    const Quaternion pitch{std::sin(half.x), 0.0f, 0.0f, std::cos(half.x)};
    const Quaternion yaw{0.0f, std::sin(half.y), 0.0f, std::cos(half.y)};
    const Quaternion roll{0.0f, 0.0f, std::sin(half.z), std::cos(half.z)};
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float aDegrees, Vector3 anAxis) {
    const Vector3 axis = anAxis.Normalized();
    return axis == Vector3::zero ? identity : FromGlm(glm::angleAxis(ToRadians(aDegrees), ToGlm(axis)));
}

Quaternion Quaternion::FromTo(Vector3 aFrom, Vector3 aTo) {
    const Vector3 from = aFrom.Normalized();
    const Vector3 to = aTo.Normalized();
    Vector3 axis = Cross(from, to).Normalized();
    // Parallel and opposite directions have no cross product to turn about. Opposite ones can turn
    // about any perpendicular axis, and the 0.9 test avoids crossing `from` with a vector nearly
    // parallel to it.
    if (axis == Vector3::zero)
        axis = Cross(from, std::abs(from.x) < 0.9f ? Vector3::right : Vector3::forward);
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Quaternion::Look(Vector3 aForward, Vector3 anUp) {
    const Vector3 forward = aForward.Normalized();
    const Vector3 right = Cross(anUp.Normalized(), forward).Normalized();
    if (right == Vector3::zero) return FromTo(Vector3::forward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))))
        .Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::right;
    const Vector3 up = *this * Vector3::up;
    const Vector3 forward = *this * Vector3::forward;
    const float level = std::hypot(forward.x, forward.z);
    if (level < 1e-4f) {  // straight up or down, where heading and roll are one: it all goes to the heading
        return {forward.y < 0.0f ? 90.0f : 270.0f, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {ToWrappedDegrees(std::atan2(-forward.y, level)),
            ToWrappedDegrees(std::atan2(forward.x, forward.z)), ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length > 1e-5f ? Quaternion{x / length, y / length, z / length, w / length} : identity;
}

Quaternion Lerp(Quaternion aFrom, Quaternion aTo, float aFactor) {
    const float factor = Clamp01(aFactor);
    // A quaternion and its negation are the same rotation, so a negative dot product flips the
    // second one to go the short way.
    const float side = Sign(glm::dot(ToGlm(aFrom), ToGlm(aTo)));
    return FromGlm(ToGlm(aFrom) * (1.0f - factor) + ToGlm(aTo) * (factor * side)).Normalized();
}

Quaternion Slerp(Quaternion aFrom, Quaternion aTo, float aFactor) {
    return FromGlm(glm::slerp(ToGlm(aFrom), ToGlm(aTo), Clamp01(aFactor))).Normalized();
}

float Angle(Quaternion aFrom, Quaternion aTo) {
    const Quaternion turn = aFrom.Inverse() * aTo;
    // Unlike acos, atan2 stays accurate for small angles. The absolute w picks the shorter turn,
    // so the result lies from 0 to 180.
    return 2.0f * ToDegrees(std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quaternion RotateTowards(Quaternion aFrom, Quaternion aTo, float aMaxDegrees) {
    const float angle = Angle(aFrom, aTo);
    // The zero test matters for a negative step, which would otherwise divide by zero here.
    return angle <= aMaxDegrees || angle == 0.0f ? aTo : Slerp(aFrom, aTo, aMaxDegrees / angle);
}
