/*
 * Shows what the steered special weapon reports. On opening, the page finds the weapon on the
 * current vehicle, chooses between time and distance by its key, and places the sight. After that
 * each frame only rewrites the one text, and the markers follow in the late frame.
 */
#include "interface/hud/SpecialWeaponPanelScript.h"

#include <fmt/format.h>

#include "combat/specials/SpecialWeaponScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "interface/hud/RaceTimeData.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {
constexpr float sightDistance = 250.0f;  // ahead of the weapon's camera, where the sight is pinned
}

std::string SpecialWeaponPanelScript::TimeText(float aSeconds) {
    RaceTimeData time;
    time.Update(aSeconds);
    return fmt::format("{:02}:{:02}", time.second, time.Hundredths());
}

void SpecialWeaponPanelScript::InitializeSpecific() {
    specialWeaponScript = nullptr;
    if (const Handle<VehicleScript> vehicle = Vehicles::currentVehicle) {
        for (const Handle<WeaponScript>& weapon : vehicle->weapons.specialWeapons) {
            // The first entry that really is a SpecialWeaponScript wins; empty or other entries
            // fail the cast and are passed over.
            if (auto* special = dynamic_cast<SpecialWeaponScript*>(weapon.Get())) {
                specialWeaponScript = special;
                break;
            }
        }
    }
    const std::string key = specialWeaponScript ? specialWeaponScript->data.key : "None";
    // Widgets are found by the page's own name plus a suffix, so one class can serve several
    // pages. Renaming a page means renaming its "TimerText" and "Target" objects with it.
    const Handle<SceneObject> timerObject = Object().FindDescendant(Object().Name() + "TimerText");
    timer = timerObject ? timerObject->Get<UiText>() : nullptr;
    isTime = key != "DFA";
    // For these three keys the sight is left where the page has it.
    if (key != "DFA" && key != "Redeemer" && key != "MobileRedeemer") SetCrossHair();
    indicators.Build(Object());
}

// Runs once per opening, after the weapon has been found, and is not repeated as the weapon moves.
// If any part it needs is missing, the sight keeps its position.
void SpecialWeaponPanelScript::SetCrossHair() {
    const Handle<SceneObject> target = Object().FindDescendant(Object().Name() + "Target");
    const Handle<RectTransform> rect = target ? target->Get<RectTransform>() : nullptr;
    const Handle<Camera> camera = Camera::Main();
    const Handle<Canvas> canvas = Object().GetInParents<Canvas>();
    if (!rect || !camera || !canvas || !specialWeaponScript || !specialWeaponScript->cameraObject) return;
    const SceneObject& aim = *specialWeaponScript->cameraObject;
    const Vector3 viewport = camera->WorldToViewport(aim.Position() + aim.Forward() * sightDistance);
    rect->SetCanvasPosition(canvas->ViewportToCanvas({viewport.x, viewport.y}));
}

void SpecialWeaponPanelScript::OnFrame() {
    if (!timer || !specialWeaponScript) return;
    const SpecialWeaponData& special = specialWeaponScript->specialData;
    timer->text = isTime ? TimeText(special.duration) : fmt::format("{:.0f}", special.distance);
}
