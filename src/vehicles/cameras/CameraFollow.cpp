// The follow mode: three anchor objects ride with the target, and the camera stands on one while it looks at
// another, pulled in front of whatever would block the view.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/CameraScript.h"

namespace {
constexpr float obstacleClearance = 0.25f;
constexpr float openNearPlane = 0.5f;

void PlaceUnder(SceneObject& anObject, SceneObject* aParent, Vector3 aLocalPosition) {
    anObject.SetParent(aParent, SceneObject::Keep::LocalPose);
    anObject.SetLocalPosition(aLocalPosition);
    anObject.SetLocalRotation(Quaternion::identity);
}
}  // namespace

void CameraScript::InitializeFollow(bool reParse) {
    if (reParse) Utils::ParseDictionaryToClass(SetEntry(), follow);
    follow.cameraTarget = Anchor("Target");
    follow.cameraLookAt = Anchor("LookAt");
    follow.cameraPosition = Anchor("Position");

    PlaceUnder(*follow.cameraLookAt, follow.cameraTarget.Get(), follow.lookAtOffset);
    follow.lookAt = follow.cameraTarget;
    PlaceUnder(*follow.cameraPosition, follow.cameraTarget.Get(), follow.positionOffset);
    follow.position = follow.cameraTarget;
    PlaceUnder(*follow.cameraTarget, follow.target.Get(), follow.targetOffset);

    // Emptying the struct also drops the pitch that mouse look has gathered in y and storedY, so
    // it doesn't carry over into the new set.
    mouseSettings = {};
    Utils::ParseDictionaryToClass(Data::shared.At("CameraMouseSettings").d().At(follow.mouseSettings).d(),
                                  mouseSettings);
    if (cameraObject) cameraObject->fieldOfView = follow.fov;
}

// Mouse input is read first, then the anchors are placed and turned, and only then is the view
// cleared, because the ray needs their final places. The easing and the shake work on the cleared
// goal.
void CameraScript::UpdateFollow() {
    if (cameraData->allowInput && (mouseSettings.mouseLookX || mouseSettings.mouseLookY)) UpdateMouseInput();
    if (!follow.cameraTarget || !follow.cameraLookAt || !follow.cameraPosition) return;
    PlaceFollowAnchors();

    SceneObject& anchor = *follow.cameraTarget;
    // x is a turn and is added to the heading; y is a pitch kept within limits and is set
    // outright, with the third angle at 0 so that no roll builds up.
    if (mouseSettings.mouseLookX) anchor.TurnBy({0.0f, mouseSettings.x, 0.0f});
    if (mouseSettings.mouseLookY)
        anchor.SetLocalEulerAngles({-mouseSettings.y, anchor.LocalEulerAngles().y, 0.0f});

    Vector3 goal = ClearFollowView();
    SceneObject& camera = Object();
    if (follow.lerp) {
        // The mean of three frame times: at 0.02 s each and a multiplier of 5, an axis covers a
        // tenth of its gap. Clamp01 keeps a long frame from overshooting the goal.
        const float s = (cameraData->deltaTime + Time::SmoothDelta() + cameraData->myDelta) * 0.33333f;
        Vector3 position = camera.Position();
        for (int axis = 0; axis < 3; ++axis) {
            position[axis] += (goal[axis] - position[axis]) * Clamp01(s * follow.lerpMultiplier[axis]);
        }
        goal = position;
    }
    if (cameraObject) cameraObject->fieldOfView = follow.fov;
    // Added after the easing, so this frame's shake isn't damped by it. The look-at turn follows
    // because it depends on where the camera now stands.
    camera.SetPosition(goal + ShakeOffset(cameraData->deltaTime, true));
    if (follow.useLookAt) camera.LookAt(follow.cameraLookAt->Position(), FollowUp());
}

void CameraScript::PlaceFollowAnchors() {
    SceneObject& anchor = *follow.cameraTarget;
    if (follow.target) {
        if (follow.parentToTarget) {
            if (Object().Parent() != follow.target)
                PlaceUnder(anchor, follow.target.Get(), follow.targetOffset);
        } else {
            anchor.SetParent(nullptr, SceneObject::Keep::WorldPose);
            // The offset runs along the anchor's own axes, not the target's, so it swings with
            // mouse look and not with the target's turning.
            const Vector3 offset = anchor.Right() * follow.targetOffset.x +
                                   anchor.Up() * follow.targetOffset.y +
                                   anchor.Forward() * follow.targetOffset.z;
            anchor.SetPosition(follow.target->Position() + offset);
        }
    }
    SceneObject* lookAtParent = follow.lookAt ? follow.lookAt.Get() : &anchor;
    SceneObject* positionParent = follow.position ? follow.position.Get() : &anchor;
    follow.cameraLookAt->SetParent(lookAtParent, SceneObject::Keep::LocalPose);
    // Set again on each update, which also takes back the step that ClearFollowView gave the
    // look-at point; otherwise those steps would add up.
    follow.cameraLookAt->SetLocalPosition(follow.lookAtOffset);
    follow.cameraPosition->SetParent(positionParent, SceneObject::Keep::LocalPose);
    follow.cameraPosition->SetLocalPosition(follow.positionOffset);
}

Vector3 CameraScript::ClearFollowView() {
    const Vector3 p = follow.cameraPosition->Position();
    const Vector3 l = follow.cameraLookAt->Position();
    const float d = (p - l).Length();
    const Vector3 u = d > 1e-5f ? (p - l) / d : Vector3::zero;
    if (!follow.rayCasting) return p;

    // The ray runs from the look-at point out to the camera. With d = 5 and a hit at 3, the
    // look-at point moves back by 2 and the camera stands 3 - 0.25 = 2.75 from where that point
    // was.
    const RayHit hit = Physics::RayCast(Ray(l, u), d, follow.rayCastLayers);
    if (!hit) {
        if (cameraObject) cameraObject->nearPlane = openNearPlane;
        return p;
    }
    // The look-at point steps back by what is blocked, so the view still aims past the car.
    follow.cameraLookAt->SetPosition(l - u * (d - hit.distance));
    // Shrinks when the hit is close to the look-at point: a hit at 0.5 of 5 gives 0.1, while one
    // at 3 of 5 is held at 0.25.
    if (cameraObject) cameraObject->nearPlane = std::min(hit.distance / d, obstacleClearance);
    return hit.point - u * obstacleClearance;
}

Vector3 CameraScript::FollowUp() {
    if (!follow.useTargetUp) return Vector3::up;
    const Vector3 targetUp = follow.cameraTarget->Up();
    if (!follow.lerp) return targetUp;
    // previousUp carries over between calls and moves a share closer each time, so a tilting
    // target tips the view gradually.
    follow.previousUp = LerpUnclamped(follow.previousUp, targetUp, Clamp01(follow.targetUpLerp));
    return follow.previousUp;
}

void CameraScript::UpdateMouseInput() {
    CameraMouseSettings& mouse = mouseSettings;
    const InputPlayer& player = Input::Player();
    mouse.x = player.Axis("MouseAxis1") * mouse.mouseSensitivity.x;
    const float a = player.Axis("MouseAxis2");
    // The lower limit must not exceed the upper one, or std::clamp has undefined behaviour.
    const float lowest = mouse.mouseLookYLimit.x;
    const float highest = mouse.mouseLookYLimit.y;
    if (a == 0.0f) mouse.storedY = mouse.y;
    if (a != 0.0f && Game::platform.isMobile) {
        // A drag on a phone pulls the pitch from where it was when the finger came down.
        const float c = std::clamp(mouse.storedY + a * std::abs(lowest), lowest, highest);
        // Goes 30% of the way to c per call: with storedY and y at 10, a at 0.5 and limits of -20
        // and 30, c is 20 and y becomes 13.
        mouse.y = c + (mouse.y - c) * 0.7f;
    } else {
        const float step = a * mouse.mouseSensitivity.y;
        mouse.y = std::clamp(mouse.invertMouse ? mouse.y - step : mouse.y + step, lowest, highest);
    }
}
