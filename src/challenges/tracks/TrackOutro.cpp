/*
 * Picks the television camera whose waypoint range holds the vehicle, and passes the choice on to
 * Cameras. Initialize() must come first: it finds the vehicle, fills the camera list and makes the
 * first usable camera current. After that OnFrame() repeats UpdatePositions() while `active` is
 * set, which may switch the camera and then sets zoom and focus from the distance.
 */
#include "challenges/tracks/TrackOutro.h"

#include <algorithm>
#include <charconv>

#include "challenges/tracks/TrackData.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float nearFov = 43.0f;
constexpr float fovSpan = 40.0f;
constexpr float zoomDistance = 150.0f;
constexpr float focusAperture = 0.3f;

// The whole text must be a number: "40" gives 40, while an empty text or "40b" gives nothing.
std::optional<int> NumberOf(std::string_view aText) {
    int value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (error != std::errc{} || end != aText.data() + aText.size()) return std::nullopt;
    return value;
}

}  // namespace

void TrackOutro::Initialize(const TrackData& aTrackData) {
    targetVehicle = Vehicles::GetAPlayer();
    if (!targetVehicle) targetVehicle = Vehicles::currentVehicle;
    if (aTrackData.gameObject) CollectCameras(*aTrackData.gameObject);
    Cameras::UpdateSettings("TrackOutro");
    if (targetVehicle) {
        Cameras::UpdateSetting("lookAt", Handle<SceneObject>(&targetVehicle->Object()));
        Cameras::UpdateSetting("lookAtName", targetVehicle->Object().Name());
    }
    if (currentCameraObject) SwitchTo(*currentCameraObject);
    UpdatePositions();
}

void TrackOutro::CollectCameras(const SceneObject& aRoot) {
    for (const Handle<SceneObject>& child : aRoot.Children()) {
        const std::string& name = child->Name();
        if (name.find("CameraTV") == std::string::npos) continue;
        const size_t first = name.find('_');
        const size_t second = first == std::string::npos ? first : name.find('_', first + 1);
        // In "CameraTV3_40_62" the underscores are at 9 and 12, so the text between them is "40"
        // and the rest is "62".
        const std::optional<int> from =
            second == std::string::npos
                ? std::nullopt
                : NumberOf(std::string_view(name).substr(first + 1, second - first - 1));
        const std::optional<int> to =
            second == std::string::npos ? std::nullopt : NumberOf(std::string_view(name).substr(second + 1));
        if (!from || !to) {
            Log::Error("[TrackOutro] Initialize(). The TV camera {} names no waypoints", name);
            continue;
        }
        // The first camera with a readable name is the view until the vehicle's waypoint falls
        // into another one's range.
        if (!currentCameraObject) currentCameraObject = child;
        cameraObjects.push_back({child, *from, *to});
    }
}

void TrackOutro::SwitchTo(SceneObject& aCamera) {
    currentCameraObject = &aCamera;
    Cameras::UpdateSetting("target", Handle<SceneObject>(&aCamera));
    Cameras::UpdateSetting("targetName", aCamera.Name());
}

void TrackOutro::UpdatePositions() {
    if (!currentCameraObject || !targetVehicle) return;
    const int waypoint = targetVehicle->race.waypoint;
    for (const TVCamera& camera : cameraObjects) {
        if (!camera.object) continue;
        // The two numbers may stand in either order: 62 and 40 cover the same waypoints as 40 and
        // 62, both ends included.
        const int low = std::min(camera.firstWaypoint, camera.lastWaypoint);
        const int high = std::max(camera.firstWaypoint, camera.lastWaypoint);
        if (waypoint >= low && waypoint <= high && camera.object != currentCameraObject)
            SwitchTo(*camera.object);
    }
    const float distance = (currentCameraObject->Position() - targetVehicle->Object().Position()).Length();
    // The view narrows in a straight line with the distance: 43 at 0, 23 at 75, and 3 from 150 on.
    if (const Handle<CameraScript> script = Cameras::activeCameraScript)
        script->lookAt.fov = nearFov - fovSpan * std::min(1.0f, distance / zoomDistance);
    Cameras::SetDepthOfField(Settings::graphics.ImageEffect == GraphicsData::Levels::High);
    Cameras::SetFocusDistance(distance, focusAperture);
}

void TrackOutro::OnFrame() {
    if (active) UpdatePositions();
}

void TrackOutro::DestroyTrackOutro() {
    // UpdatePositions() can turn depth of field on again, so `active` has to go off too, or a
    // later frame could undo this.
    Cameras::SetDepthOfField(false);
    active = false;
    Destroy();
}
