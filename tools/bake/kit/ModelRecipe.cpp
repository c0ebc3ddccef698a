/*
 * Turns recipes into node trees: plain, shaded by occlusion, or broken into debris. BuildModel
 * builds the whole tree first and bakes occlusion afterwards, since each node is shaded by all of
 * the shapes. BuildDebris gathers its pieces straight from the recipe and leaves them unshaded,
 * while the remains go through BuildModel.
 */
#include "bake/kit/ModelRecipe.h"

#include <algorithm>

#include "bake/kit/ShapeBuilder.h"
#include "bake/recipe/Recipe.h"

namespace bake {
namespace {

constexpr float occlusionRangePerSize = 0.5f;
constexpr float longestOcclusionRange = 4.0f;

void CollectPieces(const NodeRecipe& aRecipe, const Affine& aParent, std::vector<Geometry>& aPieces) {
    const Affine placement = aParent * Placement(aRecipe.position, aRecipe.rotation, aRecipe.scale);
    ShapeBuilder builder;
    for (Geometry piece : builder.Add(aRecipe.shapes).Pieces()) aPieces.push_back(piece.Place(placement));
    for (const NodeRecipe& child : aRecipe.children) CollectPieces(child, placement, aPieces);
}

}  // namespace

ModelNode BuildNode(const NodeRecipe& aRecipe) {
    ModelNode node{aRecipe.name, aRecipe.position, aRecipe.rotation, aRecipe.scale};
    node.geometry = ShapeBuilder().Add(aRecipe.shapes).Result();
    node.renderer = aRecipe.renderer;
    node.skinBlend = aRecipe.skinBlend;
    for (const auto& [key, value] : {std::pair{"tag", &aRecipe.tag},
                                     {"layer", &aRecipe.layer},
                                     {"active", &aRecipe.active},
                                     {"prefab", &aRecipe.prefab},
                                     {"components", &aRecipe.components}}) {
        if (!value->is_null()) node.keys[key] = *value;
    }
    for (const NodeRecipe& child : aRecipe.children) {
        node.children.push_back(Within(child.name, [&] { return BuildNode(child); }));
    }
    return node;
}

ModelNode BuildModel(const ModelRecipe& aRecipe) {
    ModelNode model = BuildNode(aRecipe);
    // The range grows with the model up to a limit: extents of length 3 give 1.5, and from 8 on it
    // stays at 4.
    const float size = model.Flattened().GetBounds().extents.Length();
    model.BakeOcclusion({.strength = aRecipe.occlusion,
                         .range = std::min(size * occlusionRangePerSize, longestOcclusionRange),
                         .groundHeight = aRecipe.grounded ? std::optional(0.0f) : std::nullopt});
    return model;
}

ModelNode BuildDebris(const ModelRecipe& aRecipe) {
    const DebrisRecipe& recipe = aRecipe.debris.value();
    std::vector<Geometry> pieces;
    // CollectPieces multiplies the root's placement in first, so starting from its inverse cancels
    // it and the pieces end up in the root's own frame.
    CollectPieces(aRecipe, Placement(aRecipe.position, aRecipe.rotation, aRecipe.scale).Inverse(), pieces);
    // Largest first; a stable sort keeps equal pieces in recipe order, so the cut below picks the
    // same ones each time.
    std::ranges::stable_sort(pieces, std::greater(),
                             [](const Geometry& aPiece) { return aPiece.GetBounds().extents.Length(); });

    ModelNode debris;
    for (int i = 0; i < std::min<int>(recipe.pieces, std::ssize(pieces)); ++i) {
        debris.children.push_back(CenteredNode(fmt::format("Piece{}", i + 1), pieces[i]));
    }
    if (recipe.remains)
        debris.children.push_back(BuildModel({*recipe.remains, aRecipe.occlusion, aRecipe.grounded}));
    return debris;
}

ModelNode CenteredNode(std::string aName, Geometry aGeometry) {
    const Vector3 center = aGeometry.GetBounds().center;
    // The two shifts cancel out, so the geometry stays where it was in the parent's frame.
    return {.name = std::move(aName), .position = center, .geometry = aGeometry.Place(Placement(-center))};
}

}  // namespace bake
