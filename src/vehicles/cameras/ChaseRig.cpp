#include "vehicles/cameras/ChaseRig.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace {
constexpr float settleRate = 90.0f;      // per second, for the pivot's turn
constexpr float cameraTurnRate = 15.0f;  // share per second of the camera's turn towards its point
}  // namespace

void ChaseRig::MovePivot(SceneObject& aPivot, const SceneObject& aTarget, Vector3 aShake,
                         const PivotMotion& aMotion, float aDeltaTime, bool anInstaSet) {
    const float cos = Dot(aTarget.Up(), Vector3::up);
    const Vector3 e = aTarget.EulerAngles();
    const Vector3 goal = aTarget.Position() + aShake;
    // Upside down, the heading means nothing: face the world's north until the car is back on its wheels.
    const float yawGoal = cos < 0.0f ? 0.0f : e.y;
    const Vector3 p = aPivot.EulerAngles();

    Vector3 position = goal;
    float b = e.x;
    float h = yawGoal;
    if (!anInstaSet) {
        position = MoveTowards(aPivot.Position(), goal, aMotion.maxStep);
        const float share = aMotion.rotSpeed * (1.0f - std::exp(-settleRate * aDeltaTime));
        const Vector3 turned =
            Lerp(Quaternion::Euler(p), Quaternion::Euler(e.x, yawGoal, e.z), share).EulerAngles();
        b = turned.x;
        h = turned.y;
    }
    // With the lock on, a climb does not tip the view up; a descent is followed.
    const bool followPitch = cos > 0.0f && (!aMotion.upDownLock || b < 180.0f);
    aPivot.SetPosition(position);
    aPivot.SetEulerAngles({followPitch ? b : p.x, h, p.z});
}

void ChaseRig::PlaceCamera(SceneObject& aCamera, const SceneObject& aCameraPoint, float aDeltaTime) {
    aCamera.SetPosition(aCameraPoint.Position());
    aCamera.SetRotation(Lerp(aCamera.Rotation(), aCameraPoint.Rotation(), aDeltaTime * cameraTurnRate));
}
