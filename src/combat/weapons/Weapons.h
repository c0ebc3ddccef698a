#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/scene/Handle.h"

class SceneObject;
class VehicleScript;
class WeaponScript;

// Puts weapons on a vehicle's mounting points and takes them off again. A weapon is the resource "Weapons/"
// and its key, with the component that is named by its key and "Script".
class Weapons {
public:
    enum class Types { Primary, Secondary, Special };
    NESTED_ENUM_NAMES(Types, Primary, Secondary, Special)
    enum class Roles { Offensive, Defensive, Special };
    NESTED_ENUM_NAMES(Roles, Offensive, Defensive, Special)

    // None when nothing was mounted. The mounting point's up axis must point into the vehicle's body.
    static Handle<WeaponScript> Build(VehicleScript& aVehicleScript, const std::string& aWeaponName,
                                      SceneObject* aDummy);
    static void Destroy(VehicleScript& aVehicleScript, WeaponScript& aWeaponScript);

    // The keys that the levels up to this one unlock, in the order of the data.
    static std::vector<std::string> GetUnlockedWeapons(int aLevel);
};
