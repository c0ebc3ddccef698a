/*
 * Plays a named sequence of camera shots from a prefab of points, and places or shakes the camera
 * on request. Play remembers the current camera settings, gathers the points into a queue and
 * shows the first; Advance, called once a frame, counts the front shot down and moves to the next;
 * Stop empties the queue and restores what Play remembered. CurrentShot reads the front of that
 * queue, so it is valid only while a shot is left. The static helpers work on the current vehicle
 * and the active camera and need no sequence.
 */
#include "challenges/finale/FinaleCamera.h"

#include <charconv>

#include "challenges/finale/Challenge37Script.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Loader.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr int lastShotIndex = 5;
constexpr float framesPerSecond = 30.0f;
constexpr float fixedShotSeconds = 3.0f;
constexpr float longShotSeconds = 5.0f;  // the two shots that linger on a wreck
constexpr const char* shotCameraSet = "Challenge37TrackIntro";

// Turns a frame count into seconds at 30 frames per second: "90" gives 3 s. Text that is empty,
// negative or followed by other characters, such as "90b", gives no value.
std::optional<float> FrameCount(std::string_view aPart) {
    int count = 0;
    const auto [end, error] = std::from_chars(aPart.data(), aPart.data() + aPart.size(), count);
    if (aPart.empty() || error != std::errc{} || end != aPart.data() + aPart.size() || count < 0)
        return std::nullopt;
    return static_cast<float>(count) / framesPerSecond;
}

}  // namespace

bool FinaleCamera::Play(const std::string& aSequence, SceneObject& aCarrier) {
    sequence = aSequence;
    // Has to come before UpdateSettings below, or Stop would restore the shot camera instead of
    // the one in use before.
    if (const Handle<CameraScript> active = Cameras::activeCameraScript) {
        storedCameraSettings = active->cameraData->settings;
        storedCameraTarget = active->chaseFollow.target;
    }
    // The holder is loaded once and serves later sequences too; after a failed load the next Play
    // tries again.
    if (!animationHolder) {
        animationHolder = Loader::LoadSceneObject("Tracks/Animations/Track13Animations_Prefab");
        if (animationHolder) {
            animationHolder->SetParent(&aCarrier, SceneObject::Keep::LocalPose);
            animationHolder->SetLocalPosition({});
            animation = animationHolder->GetInChildren<AnimationPlayer>(SceneObject::Search::IncludeInactive);
        }
    }
    shots.clear();
    if (animationHolder) CollectShots();
    if (shots.empty()) {
        Log::Warning("PlayCameraAnimation: No camera animation found with name: {}", aSequence);
        return false;
    }
    Cameras::UpdateSettings(shotCameraSet, shots.front().gameObject.Get());
    Interface::CloseAll();
    Interface::SetBars(true);
    if (animation) animation->Play();
    return true;
}

void FinaleCamera::CollectShots() {
    const std::vector<Handle<SceneObject>> points = animationHolder->Children();
    // The outer loop runs over the index, so shots play in numeric order whatever the order of the
    // children. An index without a point is skipped: with points 0, 1 and 3, shot 3 follows shot
    // 1.
    for (int index = 0; index <= lastShotIndex; ++index) {
        std::string search = sequence + std::to_string(index);
        for (const Handle<SceneObject>& point : points) {
            if (point->Name().find(search) == std::string::npos) continue;
            // The first match names the shot: later points must carry its whole name.
            search = point->Name();
            AddShot(*point, true);
        }
    }
    // Without a numbered point, every point whose name contains the sequence is taken, in the
    // order of the children.
    if (!shots.empty()) return;
    for (const Handle<SceneObject>& point : points)
        if (point->Name().find(sequence) != std::string::npos) AddShot(*point, false);
}

void FinaleCamera::AddShot(SceneObject& aPoint, bool aNumbered) {
    const std::string_view part = CameraShot::LengthPart(aPoint.Name());
    if (part == "Camera") {
        aPoint.SetLocalRotation(aPoint.LocalRotation() * Quaternion::AngleAxis(-90.0f, Vector3::up));
        // Just these two numbered points hold for 5 s; other Camera points hold for 3 s.
        const bool lingers = aNumbered && (aPoint.Name() == "JumpTheShark2_Camera" ||
                                           aPoint.Name() == "BossTurretDestroy2_Camera");
        shots.push_back({Handle<SceneObject>(&aPoint), lingers ? longShotSeconds : fixedShotSeconds});
        return;
    }
    if (const std::optional<float> seconds = FrameCount(part)) {
        shots.push_back({Handle<SceneObject>(&aPoint), *seconds});
        return;
    }
    Log::Warning("PlayCameraAnimation: the point {} names neither a frame count nor Camera", aPoint.Name());
}

FinaleCamera::Step FinaleCamera::Advance() {
    if (shots.empty()) return Step::Over;
    CameraShot& shot = shots.front();
    // Clamped at zero, so time beyond the end of a shot is dropped: with 0.01 s left and a frame
    // of 0.03 s, the next shot still gets its full length. One call ends at most one shot.
    shot.duration = std::max(shot.duration - Time::UnscaledDelta(), 0.0f);
    if (shot.duration > 0.0f) return Step::SameShot;
    shots.pop_front();
    if (shots.empty()) return Step::Over;
    if (animation) {
        // The animation starts over for each shot, so a shot's movement begins at its first frame.
        animation->Rewind();
        animation->Play();
    }
    Cameras::UpdateSetting("target", shots.front().gameObject);
    return Step::NewShot;
}

void FinaleCamera::Stop() {
    if (animation) animation->Stop();
    shots.clear();
    // Settings that are empty or "Default" are not worth restoring; the camera then follows the
    // car.
    if (storedCameraSettings != "Default" && !storedCameraSettings.empty())
        Cameras::UpdateSettings(storedCameraSettings, storedCameraTarget.Get());
    else
        FollowCar();
    Interface::SetBars(false);
}

void FinaleCamera::FilmJump() const {
    if (shots.empty() || !shots.front().gameObject) return;
    // With the 5 s of JumpTheShark2_Camera, the view looks back from the car for the first 2 s,
    // and the last 3 s show the shaking point.
    if (shots.front().duration > fixedShotSeconds) {
        LookBackFromCar();
        PlaceAheadOfCar();
        return;
    }
    // The look back has replaced the shot settings, so they are set again once; the test keeps
    // later frames from repeating it.
    if (Cameras::activeCameraData->settings != shotCameraSet)
        Cameras::UpdateSettings(shotCameraSet, shots.front().gameObject.Get());
    Shake(1.0f, 1.0f);
}

void FinaleCamera::FollowCar() {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (!car) return;
    Log::Info("ResetCameraOnVehicle called with setting: {}", car->data.cameraSetting);
    Cameras::UpdateSettings(car->data.cameraSetting, car->vehicle.Get());
}

void FinaleCamera::LookBackFromCar() {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (car && Cameras::activeCameraData->settings != car->data.cameraBackwardSetting)
        Cameras::UpdateSettings(car->data.cameraBackwardSetting, car->vehicle.Get());
}

void FinaleCamera::PlaceAheadOfCar() {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (!car || !car->vehicle || !Cameras::activeCamera) return;
    const SceneObject& body = *car->vehicle;
    // Two vehicle radii in front of the body's origin, raised by the hover offset. It holds for
    // one call, so FilmJump repeats it each frame.
    Cameras::activeCamera->SetPosition(body.Position() + body.Forward() * (2.0f * car->data.radius) +
                                       Vector3{0.0f, car->settings.hoverOffset, 0.0f});
}

void FinaleCamera::Shake(float aDuration, float aPower) {
    if (Cameras::activeCamera)
        Cameras::AddShake(Cameras::activeCamera->Position(), aDuration, Random::InsideUnitSphere(), aPower);
}

Routine FinaleCamera::LerpCamera(Vector3 aStartPos, Vector3 anEndPos, float aTime) {
    float elapsed = 0.0f;
    // Looked up again at each use, since the active camera may change or vanish while the routine
    // waits.
    const auto follow = [] {
        return Cameras::activeCameraScript ? &Cameras::activeCameraScript->chaseFollow : nullptr;
    };
    if (CameraSettingsChaseFollow* settings = follow()) settings->sourcePosition = aStartPos;
    while (elapsed < aTime) {
        if (CameraSettingsChaseFollow* settings = follow())
            settings->sourcePosition =
                aStartPos + (anEndPos - aStartPos) * std::clamp(elapsed / aTime, 0.0f, 1.0f);
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
    // The loop ends before the share is sure to reach 1, so the end position is set outright. A
    // time of zero skips the loop and jumps straight here, without a division by zero.
    if (CameraSettingsChaseFollow* settings = follow()) settings->sourcePosition = anEndPos;
}
