/*
 * Tries in each frame to instantiate the resource until a copy yields a camera; a copy without one
 * is destroyed.
 */
#include "vehicles/cameras/TestCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

void TestCamera::OnFrame() {
    if (cameraUI) return;
    const Handle<SceneObject> resource = Resources::LoadObject("CameraUI");
    if (!resource) return;
    const Handle<SceneObject> copy = resource->Instantiate();
    cameraUI = copy->GetInChildren<Camera>();
    if (!cameraUI) copy->Destroy();
}
