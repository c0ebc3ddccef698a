/*
 * Ties a mounted weapon to a hidden marker and shows that marker while the pointer's ray hits the
 * weapon. AddWeapon3DButtons attaches the component and hands it its mount point, Initialize makes
 * the marker, and OnFrame switches it from then on. No manager picks the active weapon: each
 * component reads isOver on its siblings, so the flag has to be cleared when a weapon is switched
 * off.
 */
#include "interface/garage/WeaponPickUp.h"

#include "combat/weapons/WeaponScript.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "interface/garage/WeaponDragDrop.h"
#include "vehicles/VehicleScript.h"

void Weapon3DButtonScript::Initialize(VehicleScript& aVehicleScript,
                                      VehicleWeaponsLocationData& aLocationData) {
    vehicleScript = &aVehicleScript;
    const Handle<WeaponScript> weapon = aLocationData.weaponScript;
    // An empty mount point gets no marker, which is why later uses of dropLocation test it first.
    if (!weapon) return;
    dropLocationScript =
        CreateDropLocationIcon(aVehicleScript, aLocationData, false, weapon->data.key, weapon->data.type);
    if (dropLocationScript) {
        dropLocation = &dropLocationScript->Object();
        dropLocation->SetActive(false);
    }
}

void Weapon3DButtonScript::OnEnable() {
    for (const Handle<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        const Handle<MeshCollider> collider = renderer->Object().Add<MeshCollider>();
        collider->SetConvex(true);
        collider->SetTrigger(true);
        collider->SetMesh(renderer->mesh);
        meshColliders.push_back(collider);
    }
    isOver = false;
}

void Weapon3DButtonScript::OnDisable() {
    for (const Handle<MeshCollider>& collider : meshColliders) {
        if (collider) collider->DestroyNow();
    }
    // Emptied so that the next OnEnable starts a fresh list instead of adding to dead handles.
    meshColliders.clear();
    isOver = false;
    if (dropLocation) dropLocation->SetActive(false);
}

void Weapon3DButtonScript::OnDestroy() {
    if (dropLocation) dropLocation->Destroy();
}

// Searches below this object's parent, so only weapons hung under the same parent exclude each
// other. The search also finds this component, hence the comparison with this.
bool Weapon3DButtonScript::GetOtherStates() const {
    const SceneObject* holder = Object().Parent();
    if (!holder) return false;
    for (const Handle<Weapon3DButtonScript>& other : holder->GetAllInChildren<Weapon3DButtonScript>()) {
        if (other.Get() != this && other->isOver) return true;
    }
    return false;
}

void Weapon3DButtonScript::OnFrame() {
    // Returning here leaves isOver and the marker as they were. Where two weapons overlap on
    // screen, the one hit first keeps the pointer until its own ray test misses.
    if (WeaponDragIconScript::instance || GetOtherStates()) return;
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    isOver = false;
    for (const Handle<MeshCollider>& collider : meshColliders) {
        if (collider && collider->RayCast(ray, reach)) isOver = true;
    }
    if (dropLocation) dropLocation->SetActive(isOver);
}

void AddWeapon3DButtons(VehicleScript& aVehicleScript) {
    for (VehicleWeaponsLocationData& point : aVehicleScript.data.weapons.weaponLocations) {
        const Handle<WeaponScript> weapon = point.weaponScript;
        // Makes repeated calls harmless, so the page can call this every frame.
        if (!weapon || weapon->Object().Get<Weapon3DButtonScript>()) continue;
        if (aVehicleScript.data.isBoss && weapon->data.type == Weapons::Types::Special) continue;
        weapon->Object().Add<Weapon3DButtonScript>()->Initialize(aVehicleScript, point);
    }
}

void RemoveWeapon3DButtons(VehicleScript& aVehicleScript) {
    for (const VehicleWeaponsLocationData& point : aVehicleScript.data.weapons.weaponLocations) {
        if (!point.weaponScript) continue;
        if (const Handle<Weapon3DButtonScript> button =
                point.weaponScript->Object().Get<Weapon3DButtonScript>())
            button->DestroyNow();
    }
}
