#pragma once

#include <vector>

#include "vehicles/Vehicles.h"

// What the stand-in for the vehicle reward was given.
inline std::vector<Vehicles::Cars> rewardedCars;
