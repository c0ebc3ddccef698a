#pragma once

#include <string>

#include "bake/kit/ModelNode.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// What a vehicle leaves when it blows up: its burnt and crumpled body as "<vehicle>Destroyed", and its wheels
// and some torn panels as loose pieces. The body comes with the materials that its recipe names.
ModelNode BuildWreck(const std::string& aVehicle, const VehicleRecipe& aRecipe, const Geometry& aBody);

// What an animal leaves: its skinned rig as "<vehicle>Destroyed", stiff, with a rigid body on its pelvis.
ModelNode BuildCarcass(const std::string& aVehicle, ModelNode aRig);

}  // namespace bake
