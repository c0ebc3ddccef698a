#pragma once

struct VehicleWeapons;

// How many weapons of each type and role a vehicle has mounted.
struct VehicleWeaponsAvailability {
    void Get(const VehicleWeapons& aVehicleWeapons);

    int primary = 0;
    int secondary = 0;
    int special = 0;
    int offensive = 0;
    int defensive = 0;
};
