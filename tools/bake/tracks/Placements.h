#pragma once

#include <vector>

#include "bake/kit/ModelNode.h"
#include "bake/tracks/TrackRecipe.h"

// What a track sets down by coordinates instead of along the road: the garage's hall and yard, say, and
// the named points that the game moves cars and cameras to. A track without any gets nothing from here,
// so a race track bakes as it did before these existed.
namespace bake {

// "Scenery", holding every placed model; with a collider, a sibling "<name>Ground" of its whole geometry
// on layer 0 with no renderer. Empty (no children) when the recipe places nothing.
ModelNode PlacedScenery(const TrackRecipe& aRecipe);

// Where the placed models with colliders stand, seen from above: no prop may grow through them. Their
// heights span everything.
std::vector<Bounds> PlacedFootprints(const TrackRecipe& aRecipe);
bool IsInFootprint(const std::vector<Bounds>& aFootprints, Vector3 aPoint, float aMargin);

// The recipe's markers as empty objects, checked for a name each and no name twice.
std::vector<ModelNode> NamedMarkers(const TrackRecipe& aRecipe);

}  // namespace bake
