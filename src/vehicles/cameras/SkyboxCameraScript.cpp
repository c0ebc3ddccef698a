/*
 * Copies the main camera's viewport, field of view and rotation in each late frame, so that both
 * pictures line up.
 */
#include "vehicles/cameras/SkyboxCameraScript.h"

#include "engine/render/Camera.h"
#include "vehicles/cameras/Cameras.h"

void SkyboxCameraScript::GetCamera() {
    skyboxCamera = Object().Get<Camera>();
    parentCamera = Cameras::activeCamera ? Cameras::activeCamera->Get<Camera>() : nullptr;
}

void SkyboxCameraScript::OnLateFrame() {
    // The camera found is kept for as long as its handle holds.
    if (!parentCamera) GetCamera();
    if (!parentCamera || !skyboxCamera) return;
    skyboxCamera->viewport = parentCamera->viewport;
    skyboxCamera->fieldOfView = parentCamera->fieldOfView;
    Object().SetPose({0.0f, verticalOffset, 0.0f}, parentCamera->Object().Rotation());
}
