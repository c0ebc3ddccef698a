#pragma once

#include <vector>

#include "engine/render/Batch2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

// Turns a canvas into triangles. A graphic joins an earlier one with the same texture and clip when it
// overlaps nothing drawn between them, so a page of alternating plates and labels takes a handful of draw
// calls.
class CanvasPainter {
public:
    void Paint(const Canvas& aCanvas, Batch2D& aBatch);

private:
    struct Layer {
        Asset<Texture> texture;
        Rect clip;
        std::vector<Vertex2D> vertices;
        std::vector<Rect> occupied;
    };

    void Add(const Canvas& aCanvas, const ShownGraphic& aShown);
    Layer& LayerFor(Rect aClip, Rect aBounds);

    std::vector<Layer> layers;
    UiMesh mesh;
    std::vector<Vertex2D> vertices;
};
