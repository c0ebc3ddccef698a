#pragma once

#include "engine/scene/Behaviour.h"

// Keeps the audio holder, and with it the listener, on the camera's target, or between two transforms.
class AudioPositionScript final : public Behaviour {
public:
    bool useTarget = true;
    Handle<SceneObject> target;
    Handle<SceneObject> positionTransform;
    Handle<SceneObject> rotationTransform;

private:
    int Order() const override { return HookOrder::afterCameras; }
    void OnFrame() override;
    void OnLateFrame() override;
};
