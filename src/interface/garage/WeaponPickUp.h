#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class MeshCollider;
class VehicleScript;
class WeaponDropLocationIconScript;
struct VehicleWeaponsLocationData;

// Offers a weapon mounted on the garage car for pick-up: while the pointer is over the weapon's own meshes a
// marker shows over its mount point, and a press there takes the weapon into the hand. It adds trigger hulls
// to the weapon's meshes while enabled, so that nothing else collides with them. Only one weapon of a car
// reacts at a time, and none while a drag is under way.
class Weapon3DButtonScript final : public Behaviour {
public:
    static constexpr float reach = 200.0f;  // of the pointer's ray from the camera

    void Initialize(VehicleScript& aVehicleScript, VehicleWeaponsLocationData& aLocationData);
    // Whether another weapon of the same car is under the pointer.
    bool GetOtherStates() const;

    Handle<VehicleScript> vehicleScript;
    std::vector<Handle<MeshCollider>> meshColliders;
    Handle<SceneObject> dropLocation;
    Handle<WeaponDropLocationIconScript> dropLocationScript;
    bool isOver = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
};

// Gives every weapon of the car a pick-up, except the special weapon of a boss, which cannot be taken off;
// a weapon that has one keeps it.
void AddWeapon3DButtons(VehicleScript& aVehicleScript);
void RemoveWeapon3DButtons(VehicleScript& aVehicleScript);
