#pragma once

#include "bake/kit/Geometry.h"
#include "bake/kit/Outline.h"

namespace bake {

// Makes the part of a surface that an outline covers, slightly lifted off it: a lamp, a window or a
// stripe that follows whatever lies beneath. The outline is drawn in the view's x and y, and the view's z
// points at the viewer. Only what that viewer can see is covered. Higher layers lie on top of lower ones.
Geometry ProjectPatch(const Outline& anOutline, const Affine& aView, const Geometry& aSurface,
                      int aLayer = 1);

}  // namespace bake
