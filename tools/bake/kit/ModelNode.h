#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/kit/Occlusion.h"
#include "engine/base/Json.h"

namespace bake {

// An object of a model on its way to the disk. One with geometry gets a mesh and a renderer.
struct ModelNode {
    std::string name;
    Vector3 position;
    Vector3 rotation;  // Euler angles
    Vector3 scale = Vector3::one;
    Geometry geometry;
    Geometry farGeometry;  // optional; it may use only materials that the near one has
    Json renderer;         // more keys for the renderer; false leaves the mesh without one
    Json keys;             // more keys for the scene object: "layer", "active", "components", ...
    std::vector<ModelNode> children;
    // Makes the descendants bones, and their geometry one skinned mesh on this node. Within this distance of
    // a bone's origin the skin also follows the bone's parent.
    std::optional<float> skinBlend;

    Affine LocalPlacement() const { return Placement(position, rotation, scale); }

    // The geometry of the whole tree in one piece, in the frame of this node's parent.
    Geometry Flattened() const;

    // Shades every node of the tree by all of it.
    void BakeOcclusion(const OcclusionSettings& aSettings);

    // Parents first. The placement leads from the node into the frame of this one's parent.
    void ForEach(FunctionRef<void(ModelNode& aNode, const Affine& aPlacement)> aVisit,
                 const Affine& aParent = {});
};

}  // namespace bake
