#pragma once

#include <array>
#include <string>

#include "vehicles/Vehicles.h"
#include "vehicles/records/VehicleGeneral.h"
#include "vehicles/records/VehicleSettings.h"
#include "vehicles/records/VehicleUpgrades.h"
#include "vehicles/weapons/VehicleFight.h"
#include "vehicles/weapons/VehicleWeapons.h"

class Collider;

// One vehicle in play: which model it is, who drives it, its health, and its own copies of the records that
// its data entry names.
struct VehicleData {
    std::string key = "None";  // its entry in the data and in the profile; entries may share a model
    Vehicles::Types type = Vehicles::Types::Car;
    bool isAI = false;
    bool isMain = false;  // the player's own
    bool isTeamMember = false;
    int teamPosition = 0;  // from 1
    bool isBoss = false;
    std::string name = "Update";  // as shown, and the name of its portrait
    int mod = 1;                  // the profile's variant, from 1
    std::string tag = "None";     // "Player" or "AI", and the id
    int id = 0;
    std::string team = "None";
    std::string vehicle = "None";  // the model, one of Vehicles::Cars
    std::string cameraSetting = "Default";
    std::string cameraBackwardSetting = "Default";
    int skin = 1;
    int XP = 0;  // for whoever takes it down
    float health = 0.0f;
    float overrideHealth = 0.0f;  // above 0 it replaces the health from armour and difficulty
    float maxHealth = 0.0f;
    float healthAsPercentage = 1.0f;
    VehicleUpgrades upgrades;
    VehicleWeapons weapons;
    VehicleSettings settings;
    VehicleFight aiSettings;
    FIELDS(VehicleData, key, type, isAI, isMain, isTeamMember, teamPosition, isBoss, name, mod, tag, id, team,
           vehicle, cameraSetting, cameraBackwardSetting, skin, XP, health, overrideHealth, maxHealth,
           healthAsPercentage, upgrades, weapons, settings, aiSettings)

    VehicleGeneral general;

    std::array<float, 2> damageSteps{};  // below the second it smokes, below the first it burns
    int damageState = 0;
    Vector3 boundsCenter;
    float radius = 0.0f;
    Vector3 indicatorWorldPosition;  // where markers are drawn
    Handle<Collider> collider;
};
