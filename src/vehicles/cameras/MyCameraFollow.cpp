/*
 * Two ways to draw an object towards a point and turn it to look at something. The first takes its
 * point and pivot from the CameraScript on the same object and moves only in the ChaseFollow
 * state; the second uses the handles set on it, and updateState lets just one of its three hooks
 * act.
 */
#include "vehicles/cameras/MyCameraFollow.h"

#include "engine/base/Log.h"
#include "vehicles/cameras/CameraScript.h"

void MyCameraFollow::Follow() {
    if (!cameraController) {
        cameraController = Object().Get<CameraScript>();
        return;
    }
    if (cameraController->cameraData->state != Cameras::States::ChaseFollow) return;
    atachedVehicle = cameraController->chaseFollow.target;
    camPos = cameraController->targetCameraPoint;
    if (!camPos) return;
    SceneObject& self = Object();
    // At 0.5 each call halves the gap, so a physics step followed by a late frame leaves a quarter
    // of it.
    self.SetPosition(camPos->Position() * (1.0f - smoothTime) + self.Position() * smoothTime);
    if (const Handle<SceneObject> pivot = cameraController->chaseFollow.pivot) self.LookAt(pivot->Position());
}

void MyCameraFollow1::Chase(float aShare) {
    SceneObject& self = Object();
    self.SetPosition(LerpUnclamped(self.Position(), camPos->Position(), Clamp01(aShare)));
}

void MyCameraFollow1::OnFrame() {
    if (!camPos || updateState != UpdateState::UPDATE) return;
    Chase(Time::SmoothDelta() * velocity);
    Log::Info("distance: {} delta time: {}", Distance(Object().Position(), camPos->Position()),
              Time::SmoothDelta());
    if (atachedVehicle) Object().LookAt(atachedVehicle->Position());
}

void MyCameraFollow1::OnPhysicsStep() {
    if (!camPos || updateState != UpdateState::FIXUPDATE) return;
    Chase(Time::PhysicsStep() * velocity);
    if (atachedVehicle) Object().LookAt(atachedVehicle->Position());
    Log::Info("distance: {} delta time: {}", Distance(Object().Position(), camPos->Position()),
              Time::PhysicsStep());
}

void MyCameraFollow1::OnLateFrame() {
    if (!camPos || updateState != UpdateState::LATEUPDATE) return;
    Object().SetPosition(MoveTowards(Object().Position(), camPos->Position(), velocity));
    Log::Info("distance: {} delta time: {}", Distance(Object().Position(), camPos->Position()),
              Time::SmoothDelta());
    if (atachedVehicle) Object().LookAt(atachedVehicle->Position());
}
