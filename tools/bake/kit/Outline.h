#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace bake {

// A closed figure in a plane that does not cross itself, in either direction.
using Outline = std::vector<Vector2>;

namespace Outlines {

// Corners are cut off by the chamfer. There are always eight points, so outlines can be lofted together.
Outline Rectangle(Vector2 aCenter, Vector2 aSize, float aChamfer = 0.0f);
// Flat at the bottom.
Outline Ellipse(Vector2 aCenter, Vector2 aRadii, int aSides);

// Every edge moved inwards; a negative distance grows the figure.
Outline Inset(const Outline& anOutline, float aDistance);

// With x to the right and y up.
Outline CounterClockwise(Outline anOutline);
// Counter-clockwise convex figures that cover the outline: itself if it is convex, else triangles.
std::vector<Outline> ConvexPieces(const Outline& anOutline);

// Positive when the point lies to the left of the line from aFrom to aTo.
float SideOf(Vector2 aFrom, Vector2 aTo, Vector2 aPoint);

}  // namespace Outlines
}  // namespace bake
