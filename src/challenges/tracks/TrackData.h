#pragma once

#include <map>
#include <string>
#include <vector>

#include "challenges/tracks/SpawnData.h"
#include "challenges/tracks/WaypointData.h"

// A loaded track.
struct TrackData {
    int trackNumber = 0;
    std::string rootName = "None";
    Handle<SceneObject> gameObject;
    std::vector<WaypointData> waypoints;      // in driving order; the first is the start line
    std::map<int, SpawnData> startPositions;  // from 1
};
