#pragma once

#include "bake/kit/Geometry.h"

namespace bake {

// Drops the faces of a rigid body that no eye outside it can see: the parts of fittings sunk into the
// panels, the deck under a cabin, the backs of bumpers against the body. A face stays when any ray from
// just in front of it gets away, so a face seen only down a narrow slot may stay too; that costs a few
// triangles and never a hole. Only the body itself may hide a face, since wheels and moving parts leave.
void DropHiddenFaces(Geometry& aBody);

}  // namespace bake
