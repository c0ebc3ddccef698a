/*
 * Walks a model tree from the top, multiplying each node's placement onto its parent's, to merge
 * the geometry or to shade it.
 */
#include "bake/kit/ModelNode.h"

#include "bake/kit/RayCaster.h"

namespace bake {

Geometry ModelNode::Flattened() const {
    Geometry all = renderer == false ? Geometry() : geometry;
    for (const ModelNode& child : children) all.Add(child.Flattened());
    return all.Place(LocalPlacement());
}

void ModelNode::BakeOcclusion(const OcclusionSettings& aSettings) {
    // ForEach starts from an identity parent, so its placements end in the same frame as these
    // occluders.
    const RayCaster occluders(Flattened());
    ForEach([&](ModelNode& aNode, const Affine& aPlacement) {
        bake::BakeOcclusion(aNode.geometry, occluders, aSettings, aPlacement);
    });
}

void ModelNode::ForEach(FunctionRef<void(ModelNode&, const Affine&)> aVisit, const Affine& aParent) {
    const Affine placement = aParent * LocalPlacement();
    aVisit(*this, placement);
    for (ModelNode& child : children) child.ForEach(aVisit, placement);
}

}  // namespace bake
