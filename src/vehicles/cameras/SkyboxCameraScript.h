#pragma once

#include "engine/scene/Behaviour.h"

class Camera;

// The far scenery's camera of a track. It turns and zooms with the main camera but stays at a fixed height
// over the world's origin, so the distant hills turn with the view and never come closer.
class SkyboxCameraScript final : public Behaviour {
public:
    // Finds its own camera and the active one; again whenever the active one is gone.
    void GetCamera();

    float verticalOffset = 0.0f;
    FIELDS(SkyboxCameraScript, verticalOffset)

private:
    int Order() const override { return HookOrder::afterCameras; }
    void OnStart() override { GetCamera(); }
    void OnLateFrame() override;

    Handle<Camera> skyboxCamera;
    Handle<Camera> parentCamera;
};
