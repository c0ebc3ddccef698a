#pragma once

#include "engine/base/Fields.h"

// How an AI driver changes its speed once it is a number of waypoints ahead of the player, or behind.
struct VehicleRubberBandData {
    int waypointOffset = 0;
    float speedCorrection = 0.0f;  // added to the target speed, so negative for a driver who leads
    float turnCorrection = 0.0f;
    bool brakeOverride = false;
    FIELDS(VehicleRubberBandData, waypointOffset, speedCorrection, turnCorrection, brakeOverride)
};
