#pragma once

#include <vector>

#include "challenges/tracks/WaypointData.h"
#include "engine/math/Math.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;
class VehicleScript;

// Where one vehicle is along the track's driving line, its laps and time, and what it has earned in this
// race. A vehicle passes a waypoint by crossing the plane through it, at most one a frame.
struct VehicleRaceData {
    enum class RaceStates { Pending, Racing, Finished };

    // Raises an error on a track with fewer than two waypoints. Without an owner it follows the transform
    // alone and reports to nobody.
    void Initialize(Handle<VehicleScript> aVehicleScript, const SceneObject& aTransform);
    void Update(const SceneObject& aTransform);
    // Counts a crossing of the finish line; the first one starts the vehicle's race.
    void Lap();

    bool enabled = false;
    Handle<VehicleScript> vehicleScript;

    std::vector<WaypointData> waypoints;
    int waypoint = 0;                   // the index of `waypointData`
    int totalWaypoints = 0;             // passed since the start; never wraps
    WaypointData distanceWaypoint;      // passed last
    WaypointData previousWaypointData;  // to be passed next
    WaypointData waypointData;          // the one after that

    // The vehicle as seen from the line across the road at `waypointData`.
    Vector3 perpVector;  // the nearest point of that line
    Vector3 perpDirection = Vector3::forward;
    float perpDistance = infinity;
    float perpOffset = 0.0f;      // from the middle of the road, along the waypoint's `cross`
    float perpPercentage = 0.0f;  // 1 at the edge of the road
    float leftRight = 0.0f;
    float waypointYDiff = 0.0f;  // negative only for a vehicle below height 0
    bool wrongWay = false;

    Vector3 finishPosition;
    Vector3 finishDirection;
    Vector3 previousPosition;
    RaceStates raceState = RaceStates::Pending;
    bool checkLapAllowed = true;
    int lap = 0;
    float distanceFromStart = 0.0f;
    float totalLapDistance = 0.0f;
    float lapProgress = 0.0f;  // laps and the share of this one: the race order sorts by it
    int position = 1;
    float timer = 0.0f;

    int money = 0;
    int XP = 0;
    int takeDowns = 0;

    bool target = false;
    Handle<VehicleScript> targetVehicleScript;
    std::vector<Handle<VehicleScript>> targetedBy;

    // An AI driver counts as stuck when it covers no more than `resetDistance` in one period.
    float stuckDuration = 1.0f;
    float sourceStuckDuration = 0.0f;
    float resetDistance = 1.5f;
    float stuckDistance = infinity;
    Vector3 stuckPosition;

    bool debug = true;  // draws its lines in the editor's view

private:
    void Advance(Vector3 aPosition);
    void MeasureAcross(Vector3 aPosition);
    void UpdateWrongWay(const SceneObject& aTransform);
    void DrawDebugLines(Vector3 aPosition, Vector3 aProgressPoint) const;
};
