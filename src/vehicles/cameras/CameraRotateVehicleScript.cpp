/*
 * Keeps the camera at a fitting distance from the current vehicle and lets a mouse drag swing and
 * zoom it. SetSubScene places the camera and records its height, which Approach later uses as a
 * floor. A frame takes its focus from the renderer's world bounds, eases the camera towards its
 * distance, reads the drag, and then decays and applies the turn and zoom speeds. Those speeds
 * outlive the drag, so the motion runs on after the button is released.
 */
#include "vehicles/cameras/CameraRotateVehicleScript.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {
constexpr float baseFov = 55.0f;
constexpr float widestFov = 85.0f;
// Share of the remaining way covered in one frame.
constexpr float approachShare = 0.1f;
constexpr float speedZ = 0.07f;   // degrees a frame of turn per pixel dragged sideways
constexpr float dragZ = 0.85f;    // of the turn kept each frame
constexpr float speedFov = 0.1f;  // degrees a frame of zoom per pixel dragged up or down
constexpr float dragFov = 0.85f;
// Indexed by SubScenes, like the names below, so both lists must keep the enum's order.
constexpr float subSceneXOffset[] = {0.0f, -1.0f, 1.25f};

std::string_view SubSceneName(CameraRotateVehicleScript::SubScenes aSubScene) {
    static constexpr std::string_view names[] = {"VehicleSelect", "WeaponSelect", "UpgradeSelect"};
    return names[static_cast<int>(aSubScene)];
}
}  // namespace

bool CameraRotateVehicleScript::IsPointerOverUIObject() {
    const Handle<Canvas> canvas = Canvas::Shown();
    if (!canvas || !Input::HasMouse()) return false;
    return static_cast<bool>(canvas->HitTest(canvas->ScreenToCanvas(Input::MousePosition())));
}

void CameraRotateVehicleScript::OnCreate() {
    instance = this;
    cameraComponent = Object().Get<Camera>();
    if (cameraComponent) cameraComponent->fieldOfView = baseFov;
    SetSubScene(SubScenes::VehicleSelect);
}

// Looks up objects such as WeaponSelect_Dummy and WeaponSelect_Camera. If one is missing, the old
// look-at point or camera position stays in use. The height is read last, after the move, since it
// becomes the floor for Approach.
void CameraRotateVehicleScript::SetSubScene(SubScenes aSubScene) {
    subScene = aSubScene;
    const std::string_view name = SubSceneName(aSubScene);
    const Handle<SceneObject> dummy = Scene::Find(fmt::format("{}_Dummy", name));
    const Handle<SceneObject> point = Scene::Find(fmt::format("{}_Camera", name));
    SceneObject& camera = Object();
    if (dummy) lookAt = dummy->Position();
    if (point) camera.SetPosition(point->Position());
    camera.LookAt(lookAt);
    if (cameraComponent) cameraComponent->fieldOfView = baseFov;
    cameraYOffset = camera.Position().y;
}

void CameraRotateVehicleScript::OnFrame() {
    const Handle<VehicleScript> current = Vehicles::currentVehicle;
    if (!current || !current->vehicle) return;
    const Handle<Renderer> renderer = current->vehicle->Get<Renderer>();
    if (!renderer) return;

    const Bounds bounds = renderer->WorldBounds();
    const std::string& model = current->data.vehicle;
    Vector3 focus = bounds.center - Vector3{0.0f, bounds.extents.y * 0.3333f, 0.0f};
    if (model == "Horse") focus.y += 0.3f;
    // The length along the world's z plus a tenth, at most 12.5: a half length of 2.5 gives 5.5.
    float distance = std::min(12.5f, bounds.extents.z * 2.0f * 1.1f);
    if (model == "Jester") distance = 3.0f;
    if (model == "Horse") distance = 6.0f;
    Approach(focus, distance);
    ReadDrag();

    SceneObject& camera = Object();
    rotZ *= dragZ;
    // The turn comes before the look-at, whose sideways shift needs the camera's new right axis.
    camera.TurnAround(focus, Vector3::up, rotZ);
    camera.LookAt(focus + camera.Right() * subSceneXOffset[static_cast<int>(subScene)]);

    fov *= dragFov;
    if (cameraComponent)
        cameraComponent->fieldOfView = std::clamp(cameraComponent->fieldOfView + fov, baseFov, widestFov);

    const Handle<CameraScript> own = Object().Get<CameraScript>();
    if ((!own || !own->IsEnabled()) && Input::Released(Key::PrintScreen)) Cameras::SaveScreenShot();
}

// Measures the direction from the focus with the camera put back at its starting height, then
// closes a tenth of the gap: 2 units away, it moves 0.2 and leaves 1.8.
void CameraRotateVehicleScript::Approach(Vector3 aFocus, float aDistance) {
    SceneObject& camera = Object();
    const Vector3 level = camera.Position().WithY(cameraYOffset);
    const Vector3 away = (level - aFocus).Normalized();
    Vector3 goal = aFocus + away * aDistance;
    goal.y = std::max(goal.y, cameraYOffset);
    camera.SetPosition(LerpUnclamped(camera.Position(), goal, approachShare));
}

void CameraRotateVehicleScript::ReadDrag() {
    const Vector2 mouse = Input::MousePosition();
    if (Input::Pressed(MouseButton::Left)) {
        mouseClick = zoomMouseClick = mouse;
        rotZ = 0.0f;
        // Decided once at the press and kept for the whole drag, so a drag begun on a widget stays
        // ignored after leaving it.
        canUpdate = !IsPointerOverUIObject();
    }
    if (!Input::Held(MouseButton::Left) || !canUpdate) return;
    rotZ += (mouse.x - mouseClick.x) * speedZ;
    // Moves on each frame, so the turn adds just the new pixels; the zoom's start point stays
    // until a full step is reached.
    mouseClick = mouse;
    // Zoom in steps, so that a sideways drag does not wobble the field of view.
    const float step = static_cast<float>(Screen::Width()) / 800.0f * 10.0f;
    const float vertical = mouse.y - zoomMouseClick.y;
    // On a screen 1600 wide the step is 20 pixels. A vertical move of 21 changes the zoom speed by
    // 2.1, of which OnFrame applies 1.785 in the same frame.
    if (std::abs(vertical) > step) {
        zoomMouseClick = mouse;
        fov -= vertical * speedFov;
    }
}
