#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class VehicleScript;

// Burns the wheels of a vehicle that drove through a fire trail, and damages it while they burn. Every new
// touch of the fire restarts the two seconds; a second burning wheel shows a second fire but deals no more.
class CarOnFireScript final : public Behaviour {
public:
    void Initialize(VehicleScript& aVehicleScript, VehicleScript* aSenderVehicleScript,
                    SceneObject& anObject);
    void AddObject(SceneObject& anObject);
    // Lets the flames burn out on the effects' holder and removes this.
    void Deactivate();

    Handle<VehicleScript> vehicleScript;
    Handle<VehicleScript> senderVehicleScript;  // credited with the damage
    std::vector<Handle<SceneObject>> objectsOnFire;
    std::vector<Handle<SceneObject>> fireObjects;
    float damage = 18.0f;  // a second
    float duration = 2.0f;
    float sourceDuration = 2.0f;
    float deltaTime = 0.0f;

private:
    int Order() const override { return HookOrder::vehicles; }
    void OnFrame() override;
};
