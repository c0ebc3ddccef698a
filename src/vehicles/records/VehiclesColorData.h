#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/math/Color.h"

struct VehicleColorData {
    std::string name;
    std::vector<Color> colors;
    FIELDS(VehicleColorData, name, colors)
};

// The colour of every paint of every vehicle, for the garage.
struct VehiclesColorData {
    // Magenta for a vehicle or paint that the table lacks. The index counts from 0.
    Color GetColor(std::string_view aVehicleName, int aColorIndex) const;

    std::vector<VehicleColorData> vehicles;
    FIELDS(VehiclesColorData, vehicles)
};
