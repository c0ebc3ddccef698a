/*
 * Implements the vector operations that need angles, rotations or a guarded division. `Slerp` and
 * `RotateTowards` get their turn from `Quaternion::FromTo`, which in turn calls `Angle` from here,
 * so a change to `Angle` reaches them too.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

float Angle(Vector3 aFrom, Vector3 aTo) {
    const Vector3 from = aFrom.Normalized();
    const Vector3 to = aTo.Normalized();
    if (from == Vector3::zero || to == Vector3::zero) return 0.0f;
    // atan2 stays accurate near 0 and 180, where acos of the dot product loses digits.
    return ToDegrees(std::atan2(Cross(from, to).Length(), Dot(from, to)));
}

float SignedAngle(Vector3 aFrom, Vector3 aTo, Vector3 anAxis) {
    // Parallel and opposite vectors have a zero cross product, which `Sign` counts as positive, so
    // opposite ones give 180.
    return Angle(aFrom, aTo) * Sign(Dot(anAxis, Cross(aFrom, aTo)));
}

Vector3 Project(Vector3 aVector, Vector3 aDirection) {
    const Vector3 unit = aDirection.Normalized();
    return unit * Dot(aVector, unit);
}

Vector3 ProjectOnPlane(Vector3 aVector, Vector3 aNormal) {
    return aVector - Project(aVector, aNormal);
}

Vector3 ClampLength(Vector3 aVector, float aMaxLength) {
    return aVector.Length() > aMaxLength ? aVector.Normalized() * aMaxLength : aVector;
}

Vector3 MoveTowards(Vector3 aFrom, Vector3 aTo, float aMaxStep) {
    const float distance = Distance(aFrom, aTo);
    // The zero test guards the division when the step is negative; such a step moves away from the
    // target.
    return distance <= aMaxStep || distance == 0.0f ? aTo : aFrom + (aTo - aFrom) * (aMaxStep / distance);
}

Vector3 Slerp(Vector3 aFrom, Vector3 aTo, float aFactor) {
    if (aFrom.Normalized() == Vector3::zero || aTo.Normalized() == Vector3::zero)
        return Lerp(aFrom, aTo, aFactor);
    // Only the turn is interpolated here; the length is blended separately below, so it does not
    // dip midway.
    const Quaternion turn = Slerp(Quaternion::identity, Quaternion::FromTo(aFrom, aTo), aFactor);
    return turn * aFrom.Normalized() * Lerp(aFrom.Length(), aTo.Length(), aFactor);
}

Vector3 RotateTowards(Vector3 aFrom, Vector3 aTo, float aMaxDegrees) {
    return RotateTowards(Quaternion::identity, Quaternion::FromTo(aFrom, aTo), aMaxDegrees) * aFrom;
}

Vector3 SmoothDamp(Vector3 aFrom, Vector3 aTo, Vector3& aVelocity, float aSmoothTime, float aDeltaTime) {
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = SmoothDamp(aFrom[axis], aTo[axis], aVelocity[axis], aSmoothTime, aDeltaTime);
    }
    return result;
}
