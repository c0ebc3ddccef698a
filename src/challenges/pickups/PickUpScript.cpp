/*
 * Runs one pickup from its setup to its end. A vehicle's collider entering the trigger leads to
 * PickUps::Reward, after which the item either hides and counts down to its return or leaves the
 * shared list and is destroyed. While it waits, the cleared active flag turns away further
 * contacts. Initialize has to run first, since it adds the trigger and finds the part to hide.
 */
#include "challenges/pickups/PickUpScript.h"

#include "challenges/Challenges.h"
#include "challenges/pickups/PickUps.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/Settings.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void PickUpScript::Initialize(PickUpData aData) {
    data = std::move(aData);
    const int layer = PickUps::layer;
    Object().Walk(SceneObject::Search::IncludeInactive,
                  [&](SceneObject& anObject) { anObject.SetLayer(layer); });
    const Handle<SphereCollider> sphere = Object().Add<SphereCollider>();
    sphere->SetRadius(1.0f);
    sphere->SetTrigger(true);
    meshRenderer = Object().Get<MeshRenderer>();
    itemView = Object().Child(0);
}

void PickUpScript::SetupRespawn() {
    // The countdown uses up respawnTime, so each wait is refilled from sourceRespawnTime.
    data.respawnTime = data.sourceRespawnTime;
    state = States::RespawnTimer;
    ShowItem(false);
    active = false;
}

void PickUpScript::Respawn() {
    state = States::Idle;
    ShowItem(true);
    active = true;
}

void PickUpScript::DestroyPickUp() {
    // Takes this pickup out of the shared list and sweeps out entries whose object is gone.
    std::erase_if(PickUps::allPickUps,
                  [&](const Handle<PickUpScript>& anEntry) { return anEntry.Get() == this || !anEntry; });
    Object().Destroy();
}

void PickUpScript::ShowItem(bool aVisible) {
    // The first child is the visible item; a prefab without children hides its own renderer
    // instead.
    if (itemView)
        itemView->SetActive(aVisible);
    else if (meshRenderer)
        meshRenderer->SetEnabled(aVisible);
}

void PickUpScript::OnFrame() {
    FaceCamera();
    // Only the wait stops at time scale 0; turning to the camera goes on.
    if (Time::Scale() == 0.0f || state != States::RespawnTimer) return;
    data.respawnTime -= Time::Delta();
    if (data.respawnTime <= 0.0f) Respawn();
}

void PickUpScript::FaceCamera() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 toCamera = camera->Object().Position() - Object().Position();
    // A zero vector has no direction to look in, so the old rotation stays.
    if (toCamera.LengthSquared() > 0.0f) Object().SetRotation(Quaternion::Look(toCamera, Vector3::up));
}

bool PickUpScript::MayBeTakenBy(const VehicleScript& aVehicle) const {
    // Normally only the current vehicle may take items, of whatever type. In WelcomeToHell any
    // vehicle may, but only these three types.
    if (!Settings::gameSpecifics.WelcomeToHell) return Vehicles::currentVehicle.Get() == &aVehicle;
    return data.type == PickUpTypes::Nitro || data.type == PickUpTypes::Repair ||
           data.type == PickUpTypes::Ammo;
}

void PickUpScript::OnTriggerEnter(Collider& anOther) {
    // A pickup taken earlier in this frame is gone already, though its object stays to the frame's end.
    if (!active || Object().IsDestroyRequested()) return;
    if (Challenges::currentChallengeData.challengeState != ChallengeStates::Active) return;
    const Handle<VehicleScript> vehicle = anOther.Object().Get<VehicleScript>();
    if (!vehicle || !MayBeTakenBy(*vehicle)) return;
    // Reward reads this pickup's own data, so it comes before the pickup is reset or destroyed.
    PickUps::Reward(*vehicle, data);
    if (data.respawn)
        SetupRespawn();
    else
        DestroyPickUp();
}
