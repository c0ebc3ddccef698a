#pragma once

#include <vector>

#include "bake/kit/ModelNode.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Roadway.h"
#include "bake/tracks/Terrain.h"

namespace bake {

// Geometry standing along the road, each piece with the distance that decides which chunk it joins.
struct Placed {
    float distance;
    Geometry geometry;
};

// What stands beside the road: props, arrow boards before the bends, and the landmarks.
class Dressing {
public:
    Dressing(const Centreline& aLine, const TrackRecipe& aRecipe, const Roadway& aRoadway,
             const Terrain& aTerrain);

    // The height of the ground under a point beside the road: the bank's or the land's, whichever is higher.
    float GroundAt(const RoadFrame& aFrame, float anAcross) const;

    // The props' scatter and then every row.
    std::vector<Placed> Props() const;
    std::vector<Placed> ArrowBoards() const;
    // Each in its own object, named after its model.
    std::vector<ModelNode> Landmarks() const;
    // Key + three digits, each a mesh of its own, as the game breaks them one at a time.
    std::vector<ModelNode> Destructibles() const;

private:
    void Scatter(const ScatterRecipe& aScatter, const std::vector<Bounds>& someClearings,
                 std::vector<Placed>& aProps) const;
    ModelNode Landmark(size_t anIndex) const;
    // The ground that the landmarks with a clearing keep free of props, grown by it.
    std::vector<Bounds> Clearings() const;
    Geometry ArrowBoard(const RoadFrame& aFrame, float aSide, float aTurn) const;
    bool IsClearOfRoad(Vector3 aPoint, float aRoom) const;
    // Whether the land is above the water here and a distance further out.
    bool IsDry(const RoadFrame& aFrame, float anAcross, float aBehind) const;

    const Centreline& line;
    const TrackRecipe& recipe;
    const Roadway& roadway;
    const Terrain& terrain;
};

}  // namespace bake
