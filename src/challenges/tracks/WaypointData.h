#pragma once

#include <array>

#include "engine/math/Vector3.h"

// One point of a track's driving line, on the ground.
struct WaypointData {
    int number = 0;  // from 1
    Vector3 position;
    Vector3 direction = Vector3::forward;  // towards the next one
    Vector3 cross = Vector3::left;
    Vector3 up = Vector3::up;
    std::array<Vector3, 2> line;  // the road's two edges
    float length = 10.0f;         // to the next one
    float width = 10.0f;
    float halfWidth = 5.0f;
    float distanceFromStart = 0.0f;  // to the END of its own segment, so the last one holds the whole lap
};
