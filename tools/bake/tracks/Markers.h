#pragma once

#include <vector>

#include "bake/kit/ModelNode.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Dressing.h"

namespace bake {

// The empty objects that the game reads a track by: waypoints, start places, pickups and TV cameras.
// Start places stand a car on their local +z with their +y as its heading, as the game expects.
class Markers {
public:
    Markers(const Centreline& aLine, const TrackRecipe& aRecipe, const Dressing& aDressing);

    // "Waypoint001" on the start line, evenly round the lap; their scale in x is the road's width.
    ModelNode Waypoints() const;
    std::vector<ModelNode> StartPlaces() const;  // "StartPosRace001" to 008, "StartPosTeam001" to 008
    std::vector<ModelNode> Pickups() const;      // "Pickup" + type + number
    // "CameraTV<n>_<first>_<last>", each watching a run of waypoints, counted from 0.
    std::vector<ModelNode> TvCameras() const;

    int WaypointCount() const { return waypointCount; }
    // Where grid place 1 to 8 of the race stands: along the road, and across it.
    std::pair<float, float> GridPlace(int aPlace) const;

private:
    ModelNode StartPlace(const std::string& aName, float aDistance, float anAcross) const;

    const Centreline& line;
    const TrackRecipe& recipe;
    const Dressing& dressing;
    int waypointCount;
};

}  // namespace bake
