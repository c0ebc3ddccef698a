#pragma once

#include <string>
#include <vector>

#include "vehicles/Vehicles.h"
#include "vehicles/records/VehicleUpgrades.h"
#include "vehicles/weapons/VehicleWeapons.h"

// The player's garage as the profile stores it. A vehicle can be owned several times; each copy is a variant.

// Names one variant.
struct UserVehicle {
    Vehicles::Cars vehicle = Vehicles::Cars::A7;
    int mod = 1;
    FIELDS(UserVehicle, vehicle, mod)

    bool operator==(const UserVehicle&) const = default;
};

struct UserVehicleData {
    std::string name = "DefaultName";
    int skin = 1;  // from 1
    int mod = 1;   // its place among the vehicle's variants, from 1
    VehicleUpgrades upgrades;
    VehicleWeapons weapons;
    FIELDS(UserVehicleData, name, skin, mod, upgrades, weapons)
};

// One vehicle with all its variants.
struct UserVehicles {
    std::string vehicleName = "A7";
    int racesWon = 0;
    std::vector<UserVehicleData> mods;
    FIELDS(UserVehicles, vehicleName, racesWon, mods)
};
