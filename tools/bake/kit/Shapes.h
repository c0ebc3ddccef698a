#pragma once

#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/kit/Outline.h"

// The kit's basic solids, white and without a material: Finish and Place them. Round shapes come
// smooth-shaded with their hard edges kept, the others flat.
namespace bake::Shapes {

using Ring = std::vector<Vector3>;

// Centred on the origin.
Geometry Box(Vector3 aSize, float aBevel = 0.0f);
// Along y and centred on the origin; a top radius of 0 makes a cone.
Geometry Cylinder(float aBottomRadius, float aTopRadius, float aHeight, int aSides, float aBevel = 0.0f);
Geometry Sphere(float aRadius, int aSides);
// Turns [radius, height] points about y. The surface faces outwards where the profile climbs, and is
// closed only where it reaches radius 0.
Geometry Lathe(const std::vector<Vector2>& aProfile, int aSides);
// An [x, y] outline, also a concave one, drawn out along z and centred on z = 0.
Geometry Extrude(const Outline& anOutline, float aDepth, float aBevel = 0.0f);
// A closed solid through convex rings of equally many points, whichever way they run.
Geometry Loft(const std::vector<Ring>& aRings);
// A pipe along a path, narrowing evenly from the first radius to the last.
Geometry Tube(const std::vector<Vector3>& aPath, float aRadius, float anEndRadius, int aSides);

// Only the quads between consecutive rows of points. They face the viewer who sees the points run to
// the right and the rows climb.
Geometry Skin(const std::vector<Ring>& aRows, bool anIsClosed);

}  // namespace bake::Shapes
