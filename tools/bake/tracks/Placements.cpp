/*
 * Builds nodes and footprints from the recipe's lists of placed models and markers.
 * PlacedFootprints and PlacedScenery both go through PlacedNode, so the boxes that IsInFootprint
 * tests belong to the same geometry, at the same spot, as the colliders in the scene.
 */
#include "bake/tracks/Placements.h"

#include <algorithm>
#include <set>

#include "bake/kit/ModelRecipe.h"
#include "bake/recipe/Recipe.h"

namespace bake {

namespace {

// The recipe's position and rotation replace the model's own. The fallback name counts from 1
// while the error labels count from 0, so placed[0] becomes Placed01.
ModelNode PlacedNode(const PlacedRecipe& aPlaced, size_t anIndex) {
    ModelNode node = BuildModel(aPlaced.model);
    if (node.name.empty()) node.name = fmt::format("Placed{:02}", anIndex + 1);
    node.position = aPlaced.position;
    node.rotation = aPlaced.rotation;
    return node;
}

}  // namespace

std::vector<Bounds> PlacedFootprints(const TrackRecipe& aRecipe) {
    std::vector<Bounds> footprints;
    for (size_t i = 0; i < aRecipe.placed.size(); ++i) {
        // Skipped entries leave no gap, so an index into the footprints is not an index into the
        // recipe.
        if (!aRecipe.placed[i].collider) continue;
        footprints.push_back(Within(fmt::format("placed[{}]", i), [&] {
            return PlacedNode(aRecipe.placed[i], i).Flattened().GetBounds();
        }));
    }
    return footprints;
}

// Only x and z are compared, and the edges count as outside: a box from 10 to 20 in x with a
// margin of 2 takes in 8.5 but not 22.
bool IsInFootprint(const std::vector<Bounds>& aFootprints, Vector3 aPoint, float aMargin) {
    return std::ranges::any_of(aFootprints, [&](const Bounds& aBounds) {
        const Vector3 low = aBounds.Min(), high = aBounds.Max();
        return aPoint.x > low.x - aMargin && aPoint.x < high.x + aMargin && aPoint.z > low.z - aMargin &&
               aPoint.z < high.z + aMargin;
    });
}

ModelNode PlacedScenery(const TrackRecipe& aRecipe) {
    ModelNode scenery{"Scenery"};
    for (size_t i = 0; i < aRecipe.placed.size(); ++i) {
        const PlacedRecipe& placed = aRecipe.placed[i];
        Within(fmt::format("placed[{}]", i), [&] {
            ModelNode node = PlacedNode(placed, i);
            if (!placed.shadows) {
                node.ForEach([](ModelNode& aNode, const Affine&) {
                    // A mesh without renderer settings needs an object to hold the flag. A
                    // renderer set to false stays as it is.
                    if (!aNode.geometry.IsEmpty() && aNode.renderer.is_null())
                        aNode.renderer = Json::object();
                    if (aNode.renderer.is_object()) aNode.renderer["castShadows"] = false;
                });
            }
            // The ground has to be built before node is moved into the scenery. It sets no
            // position of its own and relies on Flattened() to carry the node's placement in the
            // vertices.
            ModelNode ground;
            if (placed.collider) {
                // Ground and walls for the cars, which neither the camera nor the shadows need to see.
                ground = {
                    .name = node.name + "Ground",
                    .geometry = node.Flattened(),
                    .renderer = false,
                    .keys = {{"layer", 0},
                             {"components", Json::array({{{"class", "MeshCollider"}, {"mesh", "."}}})}}};
            }
            scenery.children.push_back(std::move(node));
            if (placed.collider) scenery.children.push_back(std::move(ground));
        });
    }
    return scenery;
}

std::vector<ModelNode> NamedMarkers(const TrackRecipe& aRecipe) {
    std::vector<ModelNode> markers;
    std::set<std::string> names;
    for (size_t i = 0; i < aRecipe.markers.size(); ++i) {
        const MarkerRecipe& marker = aRecipe.markers[i];
        Within(fmt::format("markers[{}]", i), [&] {
            if (marker.name.empty()) Raise("name: every marker needs one");
            if (!names.insert(marker.name).second) Raise("name: \"{}\" is given twice", marker.name);
            ModelNode node{.name = marker.name, .position = marker.position, .rotation = marker.rotation};
            // Without components the key stays absent instead of being written as null.
            if (!marker.components.is_null()) node.keys["components"] = marker.components;
            markers.push_back(std::move(node));
        });
    }
    return markers;
}

}  // namespace bake
