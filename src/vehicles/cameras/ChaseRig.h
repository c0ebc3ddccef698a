#pragma once

#include "engine/math/Vector3.h"

class SceneObject;

// The moving parts of the race view, kept apart from the camera component so that they can be measured on
// their own. A pivot chases the target's position and turns towards its heading; the camera point rides on
// the pivot; the camera stands on the camera point and eases its turn towards the point's.
namespace ChaseRig {

struct PivotMotion {
    float rotSpeed = 0.0f;   // share of the pivot's turn per step, before the frame-time factor
    bool upDownLock = true;  // follow the target's pitch only while it points down
    float maxStep = 5.0f;    // the pivot's longest move in a frame
};

// `aShake` is added to the target's position. A snap puts the pivot on the target at once, with its heading.
void MovePivot(SceneObject& aPivot, const SceneObject& aTarget, Vector3 aShake, const PivotMotion& aMotion,
               float aDeltaTime, bool anInstaSet);
void PlaceCamera(SceneObject& aCamera, const SceneObject& aCameraPoint, float aDeltaTime);

}  // namespace ChaseRig
