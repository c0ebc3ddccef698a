#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "vehicles/weapons/VehicleWeaponsAmmo.h"
#include "vehicles/weapons/VehicleWeaponsAvailability.h"
#include "vehicles/weapons/VehicleWeaponsRanges.h"

class Dictionary;
class SceneObject;
class WeaponScript;

// One mounting point and the weapon on it, if any.
struct VehicleWeaponsLocationData {
    std::string location;
    Handle<SceneObject> dummy;
    Handle<WeaponScript> weaponScript;
};

// Which weapon stands where on a vehicle. In the data and the profile it is only the seven lists of names;
// on a live vehicle it also holds the mounted weapons and their ammunition.
struct VehicleWeapons {
    using Mounted = std::vector<Handle<WeaponScript>>;

    static const Dictionary& DataEntry(const std::string& aName);

    void Initialize(VehicleScript& aVehicleScript);
    void Update(bool aPrimary, bool aSecondary, bool aSpecial);
    void Reset();
    void SetEnabled(bool aState);
    void Reload();

    // None when no mounting point has this dummy. The entry lasts as long as the vehicle.
    VehicleWeaponsLocationData* AddToLocationData(WeaponScript* aWeaponScript, const SceneObject* aDummy);
    // Rewrites the seven lists from what is mounted now.
    void StoreWeaponsToLists();
    // Whether the lists name it, and whether anything is really mounted.
    bool HasWeapon(std::string_view aWeapon) const;
    bool HasWeapons() const;
    // Copies the seven lists alone.
    void Clone(const VehicleWeapons& aSourceObject);

    // A weapon's key, or "None", for each point of the location in turn.
    std::vector<std::string> front, rear, left, right, top, bottom, special;
    FIELDS(VehicleWeapons, front, rear, left, right, top, bottom, special)

    bool enabled = false;
    bool hasWeapons = true;
    Mounted primaryWeapons, secondaryWeapons, specialWeapons;
    std::vector<VehicleWeaponsLocationData> weaponLocations;
    VehicleWeaponsAvailability availability;
    VehicleWeaponsRanges ranges;
    VehicleWeaponsAmmo ammo;
    Handle<SceneObject> weaponsParent;
};
