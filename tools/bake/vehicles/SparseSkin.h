#pragma once

#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/kit/Shapes.h"

namespace bake {

// Lofting through every section of a body makes every row as dense as the busiest one. These pieces let
// the rows that run straight skip sections, and stitch them to their dense neighbours without cracks.

// The sections that rows need, first and last always included: a section goes when every row passes
// within the flatness of the straight line between the sections kept either side of it.
std::vector<size_t> SectionsNeeded(const std::vector<Shapes::Ring>& aRows, float aFlatness);

// The rows with only those sections, ready for Shapes::Skin.
std::vector<Shapes::Ring> Picked(std::vector<Shapes::Ring> aRows, const std::vector<size_t>& aKept);

// The strip between a row that keeps every section and the next one up, which keeps only some. Each stretch
// is fanned from both of its upper corners, so no edge ends in the middle of another.
Geometry Seam(const Shapes::Ring& aDense, const Shapes::Ring& aSparse, const std::vector<size_t>& aKept);

}  // namespace bake
