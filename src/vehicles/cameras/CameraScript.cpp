/*
 * Starts, resets and updates the mode named by the state in the camera's CameraData. The chase,
 * look-at and follow modes move in the late frame, where UpdateStats refreshes the shared times
 * before it calls them. The mimic mode moves in the physics step and so works with the times left
 * by the last late frame. Modes that shake take their offset from ShakeOffset, which also drops a
 * shake that has ended.
 */
#include "vehicles/cameras/CameraScript.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "vehicles/cameras/GifRecorder.h"

// The record must be in place before InitializeSettings, which picks the mode from its state.
void CameraScript::Initialize(std::shared_ptr<CameraData> aCameraData) {
    cameraObject = Object().Get<Camera>();
    cameraData = std::move(aCameraData);
    InitializeSettings();
    audioObject = Audio::audio;
}

// The follow, mimic, look-at and chase records go back to their defaults before the set is read,
// so nothing from an earlier start remains in them.
void CameraScript::InitializeSettings() {
    switch (cameraData->state) {
        case Cameras::States::Follow:
            follow = {};
            InitializeFollow(true);
            break;
        case Cameras::States::Mimic:
            mimic = {};
            InitializeMimic(true);
            break;
        case Cameras::States::Free: InitializeFree(); break;
        case Cameras::States::LookAt:
            lookAt = {};
            InitializeLookAt(true);
            break;
        case Cameras::States::ChaseFollow:
            chaseFollow = {};
            InitializeChaseFollow(true);
            break;
        case Cameras::States::None: break;
    }
}

void CameraScript::InstaSet() {
    if (cameraData->state == Cameras::States::ChaseFollow) ChaseFollowInstaSet();
    if (cameraData->state == Cameras::States::Mimic) MimicInstaSet();
}

void CameraScript::Reset() {
    switch (cameraData->state) {
        case Cameras::States::Follow:
            ResetFollow();
            InitializeFollow(false);
            break;
        case Cameras::States::Mimic: InitializeMimic(true); break;
        case Cameras::States::Free: InitializeFree(); break;
        default: break;
    }
}

void CameraScript::ResetFollow() {
    mouseSettings.x = 0.0f;
    mouseSettings.y = 0.0f;
}

Vector3 CameraScript::SuperSmoothLerp(Vector3 x0, Vector3 y0, Vector3 yt, float t, float k) {
    const float f = std::exp(-k * t);
    const Vector3 g = (yt - y0) / (k * t);
    return yt - g + (x0 - y0 + g) * f;
}

void CameraScript::OnPhysicsStep() {
    if (cameraData->state == Cameras::States::Mimic) UpdateMimic();
}

void CameraScript::OnFrame() {
    ReadDeveloperKeys();
}

void CameraScript::OnLateFrame() {
    UpdateStats();
    DrawFreeOverlay();
}

void CameraScript::OnDestroy() {
    if (cameraData->state == Cameras::States::Free) DeInitializeFree();
}

void CameraScript::UpdateStats() {
    CameraData& data = *cameraData;
    const bool unscaled = data.useUnscaledDeltaTime;
    data.deltaTime = unscaled ? Time::UnscaledDelta() : Time::Delta();
    const float scale = Time::Scale();
    // A physics step lasts longer in real time when time is slowed: 0.02 at scale 0.5 takes 0.04.
    // A stopped clock keeps the plain step, which avoids dividing by zero.
    data.fixedDeltaTime = unscaled && scale > 0.0f ? Time::PhysicsStep() / scale : Time::PhysicsStep();
    data.currentframe = Time::Real();
    data.myDelta = data.currentframe - data.lastframe;
    data.lastframe = data.currentframe;

    switch (data.state) {
        case Cameras::States::ChaseFollow: UpdateChaseFollow(false); break;
        case Cameras::States::LookAt: UpdateLookAt(); break;
        case Cameras::States::Follow: UpdateFollow(); break;
        default: break;
    }
    // Comes after the mode's update, so that the listener gets this frame's position.
    if (audioObject) audioObject->SetPosition(Object().Position());
}

const Dictionary& CameraScript::SetEntry() const {
    return Data::shared.At("Cameras").d().At(cameraData->settings).d();
}

Handle<SceneObject> CameraScript::Anchor(std::string_view aRole) const {
    const std::string name = fmt::format("Camera{}{}", cameraData->id, aRole);
    if (Handle<SceneObject> found = Scene::Find(name)) return found;
    return SceneObject::Create(name);
}

Vector3 CameraScript::ShakeOffset(float aDeltaTime, bool aRateIsPower) {
    auto& shakes = cameraData->shakes;
    if (shakes.empty()) return Vector3::zero;
    CameraShakeData& shake = shakes.front();
    const Vector3 offset = shake.Step(aDeltaTime, aRateIsPower ? shake.power : shake.sourceDuration);
    // The exact comparison works because Step clamps the remaining duration to zero, which makes
    // the percentage exactly 1. The reference to the shake is dead after the erase.
    if (shake.percentage == 1.0f) shakes.erase(shakes.begin());
    return offset;
}
