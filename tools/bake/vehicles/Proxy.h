#pragma once

#include "bake/kit/Geometry.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// The height at which every vehicle is widest. Walls and other vehicles push there, level with the centre
// of mass, so a knock turns a vehicle instead of rolling it.
inline constexpr float proxyWaistHeight = 0.5f;

// The solid whose convex hull a vehicle collides as. It clears the ground, lifts at both ends for ramps and
// narrows towards the roof.
Geometry BuildProxy(const Geometry& aBody, const std::vector<AxleRecipe>& anAxles);

// A soft patch of darkness for the ground below, as a PNG of a square twice the body's length.
std::string PaintShadow(const Geometry& aBody, const Geometry& aProxy);

}  // namespace bake
