#pragma once

#include <vector>

#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// The strokes that go over every livery: the seams of doors and lids, road dirt and rust.
std::vector<StrokeRecipe> Weathering(const VehicleRecipe& aRecipe, const Bounds& aBody);

}  // namespace bake
