#pragma once

#include "engine/scene/Behaviour.h"

class CameraScript;

// Eases the race-view camera towards the point that rides with the car, in the physics step and again in
// the late frame. Placed on camera objects in scenes; nothing adds it at run time.
class MyCameraFollow final : public Behaviour {
public:
    float smoothTime = 0.5f;  // the share of its own position kept each step
    FIELDS(MyCameraFollow, smoothTime)

private:
    int Order() const override { return HookOrder::afterCameras; }
    void OnPhysicsStep() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Handle<SceneObject> atachedVehicle;
    Handle<SceneObject> camPos;
    Handle<CameraScript> cameraController;
};

// A stand-alone chase that runs in the frame, the physics step or the late frame, as set.
class MyCameraFollow1 final : public Behaviour {
public:
    enum class UpdateState { UPDATE, FIXUPDATE, LATEUPDATE };
    NESTED_ENUM_NAMES(UpdateState, UPDATE, FIXUPDATE, LATEUPDATE)

    UpdateState updateState = UpdateState::UPDATE;
    Handle<SceneObject> atachedVehicle;  // looked at
    Handle<SceneObject> camPos;          // chased
    float smoothTime = 0.5f;
    float velocity = 10.0f;  // a share per second in the first two, units per frame in the last
    FIELDS(MyCameraFollow1, updateState, atachedVehicle, camPos, smoothTime, velocity)

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void Chase(float aShare);
};
