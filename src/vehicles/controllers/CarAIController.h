#pragma once

#include "engine/math/Vector3.h"
#include "vehicles/controllers/VehicleInputController.h"
#include "vehicles/records/VehicleRubberBandData.h"

struct WaypointData;

// Drives at full throttle towards a point a few waypoints ahead, in its own lane or its target's. While it is
// attached it owns the vehicle's drift grip, steering multiplier and target speed. It never fires: that is
// VehicleFight's job.
class CarAIController final : public VehicleInputController {
public:
    void Initialize() override;
    void Destroy() override;

    // What it decided in the last frame.
    int currentWaypointOffset = 1;  // how many waypoints ahead it aims
    float cornerAngle = 0.0f;       // degrees between the passed waypoint's heading and the aimed one's
    float perpOffset = 0.0f;        // across the road at the aimed waypoint
    Vector3 targetPosition;
    Vector3 targetDirection;
    float difference = 0.0f;  // degrees between its nose and the aim
    float leftRight = 0.0f;   // 1 when the aim lies straight to its right
    float speedCorrection = 0.0f;

private:
    void OnFrame() override;
    const WaypointData& WaypointAhead(int aPassedWaypoint) const;
    float LaneOffset(const WaypointData& aWaypoint) const;
    void SteerTowards(Vector3 aTargetPosition);
    float SpeedCorrection(const VehicleScript& aPlayer) const;

    Handle<VehicleScript> carScript;
    float sourceDriftGrip = 0.0f;
    float sourceMaxSpeed = 0.0f;
    int maxWaypointOffset = 2;       // how far it looks at full speed
    VehicleRubberBandData forward;   // for a lead on the player
    VehicleRubberBandData backward;  // for trailing the player
};
