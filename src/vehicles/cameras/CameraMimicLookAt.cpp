// The mimic mode holds a fixed offset and turn from its target, in the physics step; the look-at mode stands
// at one object and looks at another.
#include "engine/render/Camera.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/CameraScript.h"

void CameraScript::InitializeMimic(bool reParse) {
    if (!reParse) return;
    Utils::ParseDictionaryToClass(SetEntry(), mimic);
    mimic.Convert();
}

void CameraScript::UpdateMimic() {
    if (!mimic.target) return;
    SceneObject& camera = Object();
    // The offset is in the world's axes: the garage pages frame a car that does not move.
    camera.SetPosition(mimic.target->Position() + mimic.position +
                       ShakeOffset(cameraData->fixedDeltaTime, false));
    camera.SetRotation(mimic.target->Rotation() * Quaternion::Euler(mimic.rotation));
    if (cameraObject) {
        cameraObject->fieldOfView += (mimic.fov - cameraObject->fieldOfView) * Clamp01(mimic.intSpeed);
    }
}

void CameraScript::MimicInstaSet() {
    if (!mimic.target) return;
    Object().SetPose(mimic.target->Position() + mimic.position,
                     mimic.target->Rotation() * Quaternion::Euler(mimic.rotation));
    if (cameraObject) cameraObject->fieldOfView = mimic.fov;
}

void CameraScript::InitializeLookAt(bool reParse) {
    if (reParse) Utils::ParseDictionaryToClass(SetEntry(), lookAt);
}

void CameraScript::UpdateLookAt() {
    SceneObject& camera = Object();
    if (lookAt.target) camera.SetPosition(lookAt.target->Position() + lookAt.targetOffset);
    if (lookAt.lookAt) camera.LookAt(lookAt.lookAt->Position() + lookAt.lookAtOffset, Vector3::up);
    camera.SetPosition(camera.Position() + ShakeOffset(cameraData->deltaTime, false));
    if (cameraObject) cameraObject->fieldOfView = lookAt.fov;
}
