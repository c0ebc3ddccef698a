#pragma once

#include "combat/weapons/Weapons.h"
#include "engine/scene/Handle.h"

class VehicleScript;
struct VehicleUpgrades;

// The two pools that a vehicle's primary and secondary weapons draw on. Each is shown as a number of full
// slots beside the one in use. Special weapons keep their own charge and only report it here.
struct VehicleWeaponsAmmo {
    void Initialize(VehicleScript& aVehicleScript);
    // Fills both pools as the owner's upgrades allow. Does nothing without an owner: with weapons switched
    // off for the whole run the pools are never set up, yet the reload key and the garage still ask.
    void Reload();
    // Takes the amount when the pool holds it.
    bool CanFire(Weapons::Types aType, int anAmount);
    int GetAmmo(Weapons::Types aType) const;

    int primaryAmmo = 0;
    int sourcePrimaryAmmo = 0;
    float primaryAmmoAsPercentage = 0.0f;
    int primaryAmmoSlots = 0;
    int secondaryAmmo = 0;
    int sourceSecondaryAmmo = 0;
    float secondaryAmmoAsPercentage = 0.0f;
    int secondaryAmmoSlots = 0;
    int primaryAmmoPerSlot = 100;
    int secondaryAmmoPerSlot = 250;
    bool allowSpecialReload = true;
    bool specialAvailable = true;
    float specialStateAsPercentage = 1.0f;
    Handle<VehicleScript> vehicleScript;
    const VehicleUpgrades* vehicleUpgrades = nullptr;  // the owner's, which outlives this record
};
