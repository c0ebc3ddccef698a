#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class SceneObject;

// The moving parts of the race view, kept apart from the camera component so that they can be measured on
// their own. A pivot chases the target's position and turns towards its heading; the camera point rides on
// the pivot; the camera stands on the camera point and eases its turn towards the point's.
//
// Both turns ease at a rate per second towards a goal that moves, and lead it by the way it moved in the
// frame. Round a steady bend the view then trails the car by the same angle whatever the frame lengths, so
// uneven frames from a real window do not shake the car on the screen, and 30, 60 and 144 frames a second
// show the same picture.
namespace ChaseRig {

struct PivotMotion {
    float rotSpeed =
        0.0f;  // the pivot's share of its turn in a 60th of a second, before the frame-time factor
    bool upDownLock = true;  // follow the target's pitch only while it points down
    float maxStep = 5.0f;    // the pivot's longest move in a frame
};

// The goals of the last frame, from which the rig sees how fast they turn. Forget them when the rig is
// put somewhere new.
struct Memory {
    std::optional<Quaternion> pivotGoal;
    std::optional<Quaternion> cameraGoal;
};

// `aShake` is added to the target's position. A snap puts the pivot on the target at once, with its heading.
void MovePivot(SceneObject& aPivot, const SceneObject& aTarget, Vector3 aShake, const PivotMotion& aMotion,
               Memory& aMemory, float aDeltaTime, bool anInstaSet);
void PlaceCamera(SceneObject& aCamera, const SceneObject& aCameraPoint, Memory& aMemory, float aDeltaTime);

// Eases `aCurrent` towards a goal that turned from `aPreviousGoal` to `aGoal` during the frame, closing the
// gap at `aRate` per second. Without a rate or a frame it stays.
Quaternion Ease(Quaternion aCurrent, Quaternion aPreviousGoal, Quaternion aGoal, float aRate,
                float aDeltaTime);

}  // namespace ChaseRig
