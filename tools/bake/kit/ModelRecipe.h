#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/kit/ModelNode.h"
#include "bake/kit/ShapeRecipe.h"

namespace bake {

// One object of a model recipe, as docs/content/models.md describes it.
struct NodeRecipe {
    std::string name;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one;
    std::vector<ShapeRecipe> shapes;
    Json renderer;
    std::vector<NodeRecipe> children;
    std::optional<float> skinBlend;

    // These go into the scene file as they are.
    Json tag, layer, active, prefab, components;

    FIELDS(NodeRecipe, name, position, rotation, scale, shapes, renderer, children, skinBlend, tag, layer,
           active, prefab, components)
};

// What is left when a model breaks: its largest solids as loose pieces, and what stays behind.
struct DebrisRecipe {
    std::string address;
    int pieces = 8;
    std::optional<NodeRecipe> remains;

    FIELDS(DebrisRecipe, address, pieces, remains)
};

// The root of a model.
struct ModelRecipe : NodeRecipe {
    float occlusion = 0.6f;
    bool grounded = false;  // stands on y = 0, and is darker near it
    std::optional<DebrisRecipe> debris;

    FIELDS_WITH_BASES(ModelRecipe, (NodeRecipe), occlusion, grounded, debris)
};

// Without occlusion.
ModelNode BuildNode(const NodeRecipe& aRecipe);
// With occlusion. Flattened() on the result gives one piece of geometry to place elsewhere.
ModelNode BuildModel(const ModelRecipe& aRecipe);
// The children are the pieces, where they were in the whole model, each with its origin in its middle.
ModelNode BuildDebris(const ModelRecipe& aRecipe);

// Makes a node of loose geometry, with the node's origin in its middle.
ModelNode CenteredNode(std::string aName, Geometry aGeometry);

}  // namespace bake
