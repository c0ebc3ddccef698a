/*
 * Turns the shown graphics of a canvas into clipped, textured triangle layers for a batch. Add
 * builds each graphic's mesh, moves it to screen pixels and appends it to the layer that LayerFor
 * picks, merging where the drawing order allows. The mesh and vertex buffers are reused between
 * graphics, so each one must be finished before the next.
 */
#include "engine/ui/CanvasPainter.h"

#include <ranges>

#include "engine/ui/text/GlyphAtlas.h"

namespace {

// Areas that merely share an edge do not overlap, so neighbours can still be merged.
bool Overlaps(Rect aFirst, Rect aSecond) {
    return aFirst.x < aSecond.Max().x && aSecond.x < aFirst.Max().x && aFirst.y < aSecond.Max().y &&
           aSecond.y < aFirst.Max().y;
}

Rect BoundsOf(const std::vector<Vertex2D>& someVertices) {
    // Starts inside out so that any vertex replaces both corners; the result means something only
    // if there are vertices.
    Vector2 low{infinity, infinity}, high = -low;
    for (const Vertex2D& vertex : someVertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::FromCorners(low, high);
}

// Text on a scaled object is rasterised for the next power of two, so a scale tween asks for few sizes.
float DetailFor(const Placement& aPlacement) {
    const float scale = std::max(aPlacement.xAxis.Length(), aPlacement.yAxis.Length());
    // The 0.2 lets text stretch by up to about 15% before a bigger size is used: scale 1.1 still
    // gives 1, but 1.2 gives 2.
    return std::exp2(std::ceil(std::log2(Clamp(scale, 0.25f, 4.0f)) - 0.2f));
}

}  // namespace

void CanvasPainter::Paint(const Canvas& aCanvas, Batch2D& aBatch) {
    GlyphAtlas::Serve([&] {
        // Cleared inside the callback, so that running it again starts over instead of adding
        // everything twice.
        layers.clear();
        aCanvas.ForEachGraphic([&](const ShownGraphic& aShown) { Add(aCanvas, aShown); });
    });
    for (const Layer& layer : layers) {
        aBatch.SetClip(layer.clip);
        aBatch.AddTriangles(layer.vertices, layer.texture.get());
    }
    aBatch.ClearClip();
}

void CanvasPainter::Add(const Canvas& aCanvas, const ShownGraphic& aShown) {
    if (aShown.alpha <= 0.0f) return;
    const Placement& placement = aShown.placement;
    const float pixelsPerUnit = aCanvas.PixelsPerUnit();
    aShown.graphic->Build(mesh, placement.rect, pixelsPerUnit * DetailFor(placement));

    // Glyphs sit on whole pixels from their object's origin, so that goes on one too.
    Vector2 origin = aCanvas.CanvasToScreen(placement.origin);
    if (mesh.texture == GlyphAtlas::AtlasTexture()) origin = {Round(origin.x), Round(origin.y)};
    const Placement onScreen{{}, origin, placement.xAxis * pixelsPerUnit, placement.yAxis * pixelsPerUnit};

    vertices.clear();
    for (const UiQuad& quad : mesh.quads) {
        // A quad goes only if all four corners are transparent; one visible corner still makes a
        // gradient.
        if (std::ranges::all_of(quad, [](const UiVertex& aVertex) { return aVertex.color.a <= 0.0f; }))
            continue;
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, uv, color] = quad[corner];
            vertices.push_back(
                {onScreen.ToCanvas(position), uv, Color32::From(color.WithAlpha(color.a * aShown.alpha))});
        }
    }
    const Rect clip = Rect::FromCorners(aCanvas.CanvasToScreen(aShown.clip.Min()),
                                        aCanvas.CanvasToScreen(aShown.clip.Max()));
    const Rect bounds = BoundsOf(vertices);
    if (vertices.empty() || clip.width <= 0.0f || clip.height <= 0.0f || !Overlaps(bounds, clip)) return;

    Layer& layer = LayerFor(clip, bounds);
    layer.vertices.insert(layer.vertices.end(), vertices.begin(), vertices.end());
    layer.occupied.push_back(bounds);
}

// Walks from the top layer down for the lowest one with the same texture and clip that can be
// joined without slipping beneath something already drawn there. A second panel beside a captioned
// one can thus join the first panel's layer below the text, but if it overlaps the text it gets a
// new layer on top.
CanvasPainter::Layer& CanvasPainter::LayerFor(Rect aClip, Rect aBounds) {
    Layer* earliest = nullptr;
    for (Layer& layer : layers | std::views::reverse) {
        // Tested before the overlap, because joining a layer that the mesh overlaps is fine: its
        // triangles are appended and drawn later.
        if (layer.texture == mesh.texture && layer.clip == aClip) earliest = &layer;
        if (std::ranges::any_of(layer.occupied, [&](Rect anArea) { return Overlaps(anArea, aBounds); }))
            break;
    }
    return earliest ? *earliest : layers.emplace_back(Layer{mesh.texture, aClip, {}, {}});
}
