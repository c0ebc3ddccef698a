// The race view: a pivot chases the target and turns to its heading, the camera point rides on the pivot at
// the set's offset, and the camera stands on the camera point. With the race view on, speed, nitro, flight
// and turning bend that offset.
#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "vehicles/CarScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/ChaseRig.h"

namespace {
constexpr float settleRate = 90.0f;   // per second, for the flight offset
constexpr float flightHeight = 2.5f;  // above the ground, before the view lifts
constexpr float swingShare = 0.35f;   // of the car's turning rate that swings the view

// Share of the remaining way to cover in one frame. It nears 1 on long frames without passing it
// and is 0 when time stands still; at 1/60 s it is 1 - exp(-1.5), about 0.78.
float SettleShare(float aDeltaTime) {
    return 1.0f - std::exp(-settleRate * aDeltaTime);
}
}  // namespace

void CameraScript::InitializeChaseFollow(bool reParse) {
    CameraSettingsChaseFollow& chase = chaseFollow;
    if (reParse) {
        Utils::ParseDictionaryToClass(SetEntry(), chase);
        chase.Convert();
    }
    chase.pivot = Anchor("Pivot");
    chase.cameraPoint = Anchor("Point");
    chase.cameraPoint->SetParent(chase.pivot.Get(), SceneObject::Keep::WorldPose);
    chase.pivot->SetPose(Vector3::zero, Quaternion::identity);
    chase.rig = {};

    // UpdateRaceView works out fov, position and rotation anew from these copies each time; adding
    // to the live values instead would make the offsets pile up.
    chase.sourceFov = chase.fov;
    chase.sourcePosition = chase.position;
    chase.sourceRotation = chase.rotation;
    if (chase.raceView) {
        // Cleared first, so a key that the race set leaves out falls back to its default and not
        // to the previous set's value.
        chase.raceViewData = {};
        Utils::ParseDictionaryToClass(Data::shared.At("CamerasRace").d().At(cameraData->settings).d(),
                                      chase.raceViewData);
        chase.raceViewData.Convert();
    }
}

// The order matters: the race view bends the offset, the point takes it, the pivot moves with the
// point on it, and the camera is placed last. Placed earlier, it would use the pose of the update
// before.
void CameraScript::UpdateChaseFollow(bool anInstaSet) {
    CameraSettingsChaseFollow& chase = chaseFollow;
    if (!chase.target || !chase.pivot || !chase.cameraPoint) return;
    // Looked up once and then kept; a target without a car is asked again on each update.
    if (!chase.targetCarScript) chase.targetCarScript = chase.target->GetInParents<CarScript>();
    if (chase.raceView && chase.targetCarScript) UpdateRaceView(*chase.targetCarScript);

    SceneObject& point = *chase.cameraPoint;
    if (chase.posPos) point.SetLocalPosition(chase.position);
    point.SetLocalEulerAngles(chase.rotPos ? chase.rotation : point.LocalEulerAngles());

    MovePivot(anInstaSet);

    // A target that is no car, a wreck or a missile, gets no riding point.
    if (!targetCameraPoint && chase.targetCarScript) {
        targetCameraPoint = SceneObject::Create("targetCam", &chase.targetCarScript->Object());
        targetCameraPoint->SetPose(point.Position(), point.Rotation());
    }

    ChaseRig::PlaceCamera(Object(), point, chase.rig, Time::Delta());
    if (cameraObject) {
        // Closes a share of the gap per update: with intSpeed 0.1, going from 60 towards 70 gives
        // 61. At 1 it lands at once, which ChaseFollowInstaSet relies on.
        cameraObject->fieldOfView += (chase.fov - cameraObject->fieldOfView) * Clamp01(chase.intSpeed);
    }
}

void CameraScript::UpdateRaceView(const CarScript& aCar) {
    CameraSettingsChaseFollow& chase = chaseFollow;
    CameraSettingsChaseFollowRace& race = chase.raceViewData;
    const float dt = Time::Delta();
    const float ts = Time::Scale();
    const float s = aCar.settings.currentSpeedPerc;

    // Nitro replaces the widening by speed rather than adding to it, and its share isn't scaled by
    // the time scale.
    chase.fov = chase.sourceFov + (aCar.nitro ? race.nitroFov : s * race.fov * ts);

    const bool flying = !aCar.hovering && aCar.verticalOffset > flightHeight;
    const Vector3 flightGoal = flying ? race.airborneOffset : Vector3::zero;
    race.airborne = LerpUnclamped(race.airborne, flightGoal, Clamp01(chase.intSpeed * SettleShare(dt)));

    race.shakePerSecond = std::max(0.0f, race.shakePerSecond - cameraData->deltaTime);
    // The max() above stops the countdown at exactly 0, so this comparison is exact. The offset
    // drawn here is held until the count runs out again.
    if (race.shakePerSecond == 0.0f) {
        const Vector3 r = Random::InsideUnitSphere();
        race.shakeOffset = Vector3{r.x, r.y, 0.0f} * race.shakeMultiplier;
        race.shakePerSecond = race.sourceShakePerSecond;
    }
    const float nitroJitter = aCar.nitro ? 2.0f : 1.0f;
    chase.position = chase.sourcePosition + race.airborne + race.shakeOffset * (nitroJitter * s * ts);

    float w = 0.0f;
    // A horse, or a car without a body, keeps w at 0 and so gets no swing. Otherwise, with w at
    // its limit of 1, s at 1 and race.roll at 10, the y angle moves by 3.5.
    if (aCar.data.vehicle != "Horse" && aCar.rigidBody) {
        w = std::clamp(aCar.rigidBody->AngularVelocity().y, -1.0f, 1.0f);
    }
    chase.rotation.x = chase.sourceRotation.x - race.pitch * s * ts * aCar.settings.turnMultiplier;
    chase.rotation.y = chase.sourceRotation.y + race.roll * w * s * swingShare;
    chase.rotation.z = chase.sourceRotation.z + race.yaw * w * s * swingShare;
}

void CameraScript::MovePivot(bool anInstaSet) {
    CameraSettingsChaseFollow& chase = chaseFollow;
    const ChaseRig::PivotMotion motion{chase.rotSpeed, chase.upDownLock, maxDistanceDelta};
    ChaseRig::MovePivot(*chase.pivot, *chase.target, ShakeOffset(cameraData->deltaTime, false), motion,
                        chase.rig, Time::Delta(), anInstaSet);
}

// One update with the speeds at 1 makes the jump. The set's own speeds come back afterwards, so
// later updates ease again.
void CameraScript::ChaseFollowInstaSet() {
    CameraSettingsChaseFollow& chase = chaseFollow;
    const float intSpeed = chase.intSpeed;
    const float rotSpeed = chase.rotSpeed;
    const float posSpeed = chase.posSpeed;
    chase.intSpeed = chase.rotSpeed = chase.posSpeed = 1.0f;
    UpdateChaseFollow(true);
    chase.intSpeed = intSpeed;
    chase.rotSpeed = rotSpeed;
    chase.posSpeed = posSpeed;
}
