#pragma once

#include <array>
#include <vector>

struct VehicleWeapons;

// The ranges of a vehicle's mounted weapons, shortest first. A type without a weapon has two zeros.
struct VehicleWeaponsRanges {
    void Get(const VehicleWeapons& aVehicleWeapons);

    std::vector<float> primary{0.0f, 0.0f};
    std::vector<float> secondary{0.0f, 0.0f};
    std::vector<float> special{0.0f, 0.0f};
    std::array<float, 2> minMax{};
};
