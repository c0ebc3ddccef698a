#include "vehicles/cameras/ChaseRig.h"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"

namespace {

constexpr float referenceStep = 1.0f / 60.0f;  // the frame that the camera sets' speeds were tuned at
constexpr float settleRate = 90.0f;            // per second, for the pivot's share of its turn
// The camera covers a quarter of its turn towards the point in a 60th of a second.
constexpr float cameraShare = 0.25f;

// The rate per second that closes `aShare` of a gap in a 60th of a second; endless from the whole gap on.
float RateFor(float aShare) {
    if (aShare >= 1.0f) return std::numeric_limits<float>::infinity();
    return aShare <= 0.0f ? 0.0f : -std::log(1.0f - aShare) / referenceStep;
}

}  // namespace

Quaternion ChaseRig::Ease(Quaternion aCurrent, Quaternion aPreviousGoal, Quaternion aGoal, float aRate,
                          float aDeltaTime) {
    if (aRate <= 0.0f || aDeltaTime <= 0.0f) return aCurrent;
    if (std::isinf(aRate)) return aGoal;
    // Along one axis: x' = y0 + follow (y1 - y0) + keep (x - y0). The lag behind the goal shrinks by `keep`,
    // and the goal's own travel is taken by the share that an even turn through the frame would have left.
    const float kt = aRate * aDeltaTime;
    const float keep = std::exp(-kt);
    const float follow = 1.0f - (1.0f - keep) / kt;
    const Quaternion lead = Slerp(aPreviousGoal, aGoal, follow);
    const Quaternion lag = Slerp(Quaternion::identity, aPreviousGoal.Inverse() * aCurrent, keep);
    return (lead * lag).Normalized();
}

void ChaseRig::MovePivot(SceneObject& aPivot, const SceneObject& aTarget, Vector3 aShake,
                         const PivotMotion& aMotion, Memory& aMemory, float aDeltaTime, bool anInstaSet) {
    const float cos = Dot(aTarget.Up(), Vector3::up);
    const Vector3 e = aTarget.EulerAngles();
    const Vector3 goal = aTarget.Position() + aShake;
    // Upside down, the heading means nothing: face the world's north until the car is back on its wheels.
    const float yawGoal = cos < 0.0f ? 0.0f : e.y;
    const Quaternion turnGoal = Quaternion::Euler(e.x, yawGoal, e.z);
    const Vector3 p = aPivot.EulerAngles();

    Vector3 position = goal;
    float b = e.x;
    float h = yawGoal;
    if (!anInstaSet) {
        position = MoveTowards(aPivot.Position(), goal, aMotion.maxStep);
        const float share = aMotion.rotSpeed * (1.0f - std::exp(-settleRate * referenceStep));
        const Vector3 turned = Ease(Quaternion::Euler(p), aMemory.pivotGoal.value_or(turnGoal), turnGoal,
                                    RateFor(share), aDeltaTime)
                                   .EulerAngles();
        b = turned.x;
        h = turned.y;
    }
    aMemory.pivotGoal = turnGoal;
    // With the lock on, a climb does not tip the view up; a descent is followed.
    const bool followPitch = cos > 0.0f && (!aMotion.upDownLock || b < 180.0f);
    aPivot.SetPosition(position);
    aPivot.SetEulerAngles({followPitch ? b : p.x, h, p.z});
}

void ChaseRig::PlaceCamera(SceneObject& aCamera, const SceneObject& aCameraPoint, Memory& aMemory,
                           float aDeltaTime) {
    const Quaternion goal = aCameraPoint.Rotation();
    aCamera.SetPosition(aCameraPoint.Position());
    aCamera.SetRotation(
        Ease(aCamera.Rotation(), aMemory.cameraGoal.value_or(goal), goal, RateFor(cameraShare), aDeltaTime));
    aMemory.cameraGoal = goal;
}
