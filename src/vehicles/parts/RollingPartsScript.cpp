/*
 * Drives the moving parts of tracked and drilling vehicles from one shared routine, with each
 * subclass supplying only a table of names, axis and rates through Plan. Initialize looks the
 * parts up once, called by the owner or by OnCreate, and OnFrame then turns them and scrolls the
 * track by the vehicle's speed share. Until a vehicle is known, OnFrame does nothing.
 */
#include "vehicles/parts/RollingPartsScript.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/parts/DrillHeadCollisionScript.h"

namespace {
constexpr float frameRate = 60.0f;  // the scroll amounts were tuned per frame at this rate
}

void RollingPartsScript::Initialize(VehicleScript& aVehicleScript) {
    vehicleScript = &aVehicleScript;
    const Design& design = Plan();
    const Handle<SceneObject> root = &Object();
    if (const Handle<SceneObject> track = Utils::FindChild(root, design.trackPart)) {
        if (const Handle<MeshRenderer> renderer = track->Get<MeshRenderer>())
            trackMaterial = renderer->SharedMaterial();
    }
    // Emptied first, so a repeated Initialize does not list a part twice and turn it at double
    // speed.
    parts.clear();
    // The single space only makes the loop run once; one-sided names leave the side out.
    for (const char side : design.twoSides ? std::string_view("LR") : std::string_view(" ")) {
        for (int i = 1; i <= design.partCount; ++i) {
            // Gives DrillSmalldrillL01 or TankCog08. The zero is fixed text, so two-digit
            // numbering holds up to nine parts.
            const std::string name = design.twoSides ? fmt::format("{}{}0{}", design.partPrefix, side, i)
                                                     : fmt::format("{}0{}", design.partPrefix, i);
            if (const Handle<SceneObject> part = Utils::FindChild(root, name)) parts.push_back(part);
        }
    }
    // Comes after vehicleScript is set, because the drill's override needs it to arm the head.
    InitializeSpecific();
}

void RollingPartsScript::OnCreate() {
    if (vehicleScript) return;
    if (const Handle<VehicleScript> vehicle = Object().GetInParents<VehicleScript>()) Initialize(*vehicle);
}

void RollingPartsScript::OnFrame() {
    if (!vehicleScript) return;
    const Design& design = Plan();
    const float dt = Time::Delta();
    const float share = vehicleScript->settings.currentSpeedPerc;
    // At half speed, with speed 45 and a factor of 60, this is 1350 degrees a second, or 22.5 in a
    // frame of a sixtieth.
    const float degrees = dt * share * speed * design.turnFactor;
    for (const Handle<SceneObject>& part : parts) {
        if (part) part->TurnBy(design.axis * degrees);
    }
    if (trackMaterial) trackMaterial->textureOffset += design.scrollPerFrame * (share * frameRate * dt);
}

const RollingPartsScript::Design& DrillExtraScript::Plan() const {
    // Static, because Plan returns a reference that must outlive the call.
    static constexpr Design design{"DrillTracks",    {-0.5f, 0.0f}, "DrillSmalldrill", 2, true,
                                   Vector3::forward, 120.0f};
    return design;
}

void DrillExtraScript::InitializeSpecific() {
    const Handle<SceneObject> head = Utils::FindChild(&Object(), "DrillHead");
    // GetOrAdd reuses a head script that is already there, so arming again does not add another.
    if (head && vehicleScript) head->GetOrAdd<DrillHeadCollisionScript>()->Initialize(*vehicleScript);
}

const RollingPartsScript::Design& PanzerTruckTracksScript::Plan() const {
    static constexpr Design design{"PanzerTruckTracks", {-0.1f, 0.0f}, "PanzerTruckCog", 4, false,
                                   Vector3::right,      60.0f};
    return design;
}

const RollingPartsScript::Design& TankTracksScript::Plan() const {
    static constexpr Design design{"TankTrackRight", {0.0f, 0.5f}, "TankCog", 8, false,
                                   Vector3::right,   60.0f};
    return design;
}
