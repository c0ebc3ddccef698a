/*
 * Sifts the running renderers down to those worth considering for one view, by layer, emptiness,
 * distance limits and apparent size. The direction the camera faces plays no part, since shadows
 * may need what lies behind it.
 */
#include "engine/render/gl/Candidates.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"

namespace {
// Radius over distance, below which something covers about a pixel.
constexpr float smallestVisible = 0.0012f;
}  // namespace

void GatherCandidates(const View& aView, std::vector<Candidate>& aCandidates) {
    aCandidates.clear();
    const LayerMask layers = aView.camera.VisibleLayers();
    for (Renderer* renderer : Renderer::Running()) {
        const int layer = renderer->Object().Layer();
        if (!(layers & MaskOf(layer)) || renderer->IsEmpty()) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = aView.viewpoint.ApparentDistance(bounds);
        const auto beyond = [&](float aLimit) { return aLimit > 0.0f && distance > aLimit; };
        if (beyond(renderer->cullDistance) || beyond(aView.camera.layerCullDistances[layer])) continue;
        // At an apparent distance of 100 the extents' length must exceed 0.12 to pass.
        if (bounds.extents.Length() > distance * smallestVisible) aCandidates.push_back({renderer, bounds});
    }
}
