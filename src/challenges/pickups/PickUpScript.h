#pragma once

#include "challenges/pickups/PickUpData.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

class MeshRenderer;
class VehicleScript;

// An item that faces the camera and is taken by driving through it while the challenge runs.
class PickUpScript : public Behaviour, public TriggerListener {
public:
    enum class States { Idle, RespawnTimer };

    void Initialize(PickUpData aData);
    void SetupRespawn();
    void Respawn();
    void DestroyPickUp();

    bool active = true;
    States state = States::Idle;
    PickUpData data;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& anOther) override;

    bool MayBeTakenBy(const VehicleScript& aVehicle) const;
    void ShowItem(bool aVisible);
    void FaceCamera();

    Handle<MeshRenderer> meshRenderer;
    Handle<SceneObject> itemView;
};
