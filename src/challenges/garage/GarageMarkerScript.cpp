/*
 * Runs a ring that waits for the current vehicle to leave its radius and then to come back.
 * OnCreate sizes the ring to the vehicle and hides it; from then on OnFrame compares the distance
 * each frame, first to arm the ring, then to fade out, end free roam and destroy the marker.
 */
#include "challenges/garage/GarageMarkerScript.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float markerModelRadius = 12.9f;  // the ring's radius in its model
constexpr float ringMargin = 1.3f;
constexpr Vector2 scrollDirection{1.0f, 0.0f};
constexpr float scrollSpeed = 0.5f;

float DistanceToCurrentVehicle(const SceneObject& aMarker) {
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    // With no vehicle the distance is infinite, which arms a hidden ring but can never count as
    // driving into it.
    return vehicle ? (vehicle->Object().Position() - aMarker.Position()).Length() : infinity;
}

}  // namespace

void GarageMarkerScript::OnCreate() {
    if (const Handle<SceneObject> ring = Object().Child(0)) meshRenderer = ring->Get<MeshRenderer>();
    if (meshRenderer) {
        if (const Asset<Material> shared = meshRenderer->SharedMaterial()) {
            // Its own copy, so that the scrolling touches only this marker.
            material = MakeAsset<Material>(*shared);
            material->name = "GarageMarker_Material Instance";
            meshRenderer->SetMaterial(material);
        }
    }
    if (const Handle<VehicleScript> vehicle = Vehicles::currentVehicle) radius = vehicle->data.radius;
    // The ring is drawn 1.3 times as wide as the radius that OnFrame tests: a radius of 4.3 gives
    // 4.3 * 1.3 / 12.9 = 0.433.
    const float scale = radius * ringMargin / markerModelRadius;
    Object().SetLocalScale({scale, scale, scale});
    DeActivate();
}

void GarageMarkerScript::Activate() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    state = States::Active;
}

void GarageMarkerScript::DeActivate() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    state = States::InActive;
}

void GarageMarkerScript::OnFrame() {
    DebugLines::WireSphere(Object().Position(), radius);
    const float distance = DistanceToCurrentVehicle(Object());
    if (state == States::InActive) {
        // Armed only once the vehicle, which starts inside it, has driven out.
        if (distance > radius) Activate();
        // Arming and arriving thus never happen in the same frame.
        return;
    }
    if (material) material->textureOffset += scrollDirection * (scrollSpeed * Time::Delta());
    if (distance <= radius) {
        Interface::Fade("DefaultIn", [] { Interface::EndFreeRoam(); });
        Object().Destroy();
    }
}
