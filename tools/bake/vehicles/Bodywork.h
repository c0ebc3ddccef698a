#pragma once

#include "bake/kit/Geometry.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// Everything of a vehicle that is one rigid mesh, in the vehicle's frame and with the materials that its
// recipe names.
struct Bodywork {
    explicit Bodywork(const VehicleRecipe& aRecipe);

    Geometry near;
    Geometry far;  // without the small things
};

// A right wheel about its hub, exactly as tall as the axle says: the game takes the radius from the mesh.
Geometry BuildWheel(const VehicleRecipe& aRecipe, const AxleRecipe& anAxle);
Geometry BuildFarWheel(const AxleRecipe& anAxle);

}  // namespace bake
