#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "vehicles/Vehicles.h"

// A kind's name is also the key of its status message.
enum class PickUpTypes { None, Nitro, Cash, Repair, Ammo, Detonator, HiddenPackage, Horse };
ENUM_NAMES(PickUpTypes, None, Nitro, Cash, Repair, Ammo, Detonator, HiddenPackage, Horse)

// One pickup: its entry of the shared section "PickUps", and its wait to come back.
struct PickUpData {
    std::string prefab = "None";
    PickUpTypes type = PickUpTypes::None;
    Vehicles::Controller pickUpController = Vehicles::Controller::User;  // carried, not read
    std::string sound = "None";                                          // carried, not read
    float buildOffsetY = 1.3f;                                           // above the ground
    bool respawn = false;
    float respawnTime = 0.0f;  // seconds left
    float sourceRespawnTime = 0.0f;
    std::string effect = "None";  // carried, not read
    FIELDS(PickUpData, prefab, type, pickUpController, sound, buildOffsetY, respawn, respawnTime,
           sourceRespawnTime, effect)
};
