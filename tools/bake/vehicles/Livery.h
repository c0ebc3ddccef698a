#pragma once

#include <string>
#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

// A vehicle's skin texture: five flat views of the body side by side, which every painted face looks up by
// the way it faces. The corners stay white, so that the unpainted parts keep their vertex colours when the
// game puts the skin on the whole vehicle.
class Livery {
public:
    explicit Livery(const Bounds& aBody) : body{aBody.center, aBody.extents * 1.04f} {}

    // Gives the painted faces their texture coordinates and the one material. The placement leads into the
    // vehicle's frame.
    void Map(Geometry& aGeometry, const std::string& aMaterial, const Affine& aPlacement = {}) const;

    // As a PNG.
    std::string Paint(const std::vector<StrokeRecipe>& aStrokes, const PaintRecipe& aPaint) const;

private:
    struct View {
        LiveryView strokes;
        int across, up;          // the axes of a stroke's two coordinates
        Vector2 corner, size;    // in pixels from the top left
        bool isTurned = false;   // the second coordinate runs across the picture
        bool isFlipped = false;  // seen from the side where the first coordinate runs to the left
    };

    static const View& ViewFacing(Vector3 aNormal);
    Vector2 PixelOf(const View& aView, Vector2 aPoint) const;

    static const View views[5];
    Bounds body;
};

}  // namespace bake
