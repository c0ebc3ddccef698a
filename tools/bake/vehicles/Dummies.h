#pragma once

#include <string>
#include <vector>

#include "bake/kit/ModelNode.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// The empty objects by which the game finds its way around a vehicle, in the vehicle's frame.

// Each stands on the body with its +y pointing into it. Without word from the recipe there is one on the
// bonnet, one on each door, one on the tail and one on the roof for the special weapon.
std::vector<ModelNode> WeaponDummies(const std::string& aVehicle, const VehicleRecipe& aRecipe,
                                     const Geometry& aBody);

// One for each side's lamps and exhausts, with +y pointing forward.
std::vector<ModelNode> LampAndNitroDummies(const std::string& aVehicle, const Geometry& aBody);

ModelNode SmokeDummy(const std::string& aVehicle, const Geometry& aBody);

}  // namespace bake
