/*
 * Follows one vehicle around the closed ring of waypoints and derives its lap, progress, place
 * across the road and wrong-way state. Initialize must run first, as it copies the waypoints and
 * places the vehicle just before the last of them. Update then moves the three held waypoints on,
 * measures against the line ahead, tests the finish and works out the progress, in that order,
 * because each later step reads the waypoints that Advance has chosen.
 */
#include "vehicles/VehicleRaceData.h"

#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr int finaleChallenge = 37;
constexpr float wrongWayDistance = 30.0f;  // from the next crossing line, with that line behind
constexpr float lastStretch = 0.5f;        // of a lap, before the finish line counts again

Vector3 DirectionTo(Vector3 aFrom, Vector3 aTo) {
    return (aTo - aFrom).Normalized();  // zero within 1e-5
}

bool IsCurrent(const VehicleScript& aVehicle) {
    return Vehicles::currentVehicle.Get() == &aVehicle;
}

// A waypoint's `distanceFromStart` runs to the end of its own segment, so its segment begins this far in.
float SegmentStart(const WaypointData& aWaypoint) {
    return aWaypoint.distanceFromStart - aWaypoint.length;
}

}  // namespace

void VehicleRaceData::Initialize(Handle<VehicleScript> aVehicleScript, const SceneObject& aTransform) {
    vehicleScript = aVehicleScript;
    waypoints = Tracks::currentTrackData.waypoints;
    if (waypoints.size() < 2) Raise("[VehicleRaceData] Initialize(). The track has fewer than two waypoints");
    // The index starts at 0, the finish line, while the waypoint to be passed next is the last
    // one. The three held waypoints are therefore the second-last, the last and the first.
    waypointData = waypoints.at(waypoint);
    finishPosition = waypointData.position;
    finishDirection = waypointData.direction;
    previousWaypointData = waypoints.back();
    distanceWaypoint = waypoints[waypoints.size() - 2];
    // The last waypoint's segment closes the lap, so its distance is the whole lap.
    totalLapDistance = waypoints.back().distanceFromStart;
    previousPosition = aTransform.Position();
    targetedBy.clear();
    // Keeps the full period, since the stuck watch counts the other value down.
    sourceStuckDuration = stuckDuration;
}

void VehicleRaceData::Update(const SceneObject& aTransform) {
    const Vector3 position = aTransform.Position();
    Advance(position);
    MeasureAcross(position);
    if (raceState == RaceStates::Racing) timer += Time::Delta();

    const WaypointData& passed = distanceWaypoint;
    const Vector3 progressPoint = Utils::ProjectPointOnLineSegment(
        passed.position, passed.position + passed.direction * passed.length, position);

    // Anywhere beyond the finish plane passes this test, not just the moment of crossing, so the
    // flag is what limits it to one count a lap.
    if (checkLapAllowed && Dot(DirectionTo(finishPosition, position), finishDirection) > 0.0f) {
        Lap();
        checkLapAllowed = false;
    }
    waypointYDiff = std::abs(waypointData.position.y - position.y);
    if (position.y < 0.0f) waypointYDiff = -waypointYDiff;

    // A waypoint with distance 120 and length 20 begins at 100, so a vehicle 5 along it is at 105.
    // On lap 1 of a track 420 long the progress is 0.25 + 1 = 1.25.
    distanceFromStart = SegmentStart(passed) + Distance(passed.position, progressPoint);
    lapProgress = distanceFromStart / totalLapDistance + static_cast<float>(lap);
    // After the first waypoints are passed, the index returns to 0 only when the second-last one
    // is crossed, so the finish line cannot count again until the vehicle has come round.
    if (lapProgress >= lastStretch && !checkLapAllowed && waypoint == 0) checkLapAllowed = true;
    previousPosition = position;

    UpdateWrongWay(aTransform);
    if (debug && DebugLines::enabled) DrawDebugLines(position, progressPoint);
}

void VehicleRaceData::Advance(Vector3 aPosition) {
    const WaypointData& next = previousWaypointData;
    // A vehicle exactly on the waypoint gives a zero direction and does not count as past it yet.
    if (Dot(DirectionTo(next.position, aPosition), next.direction) <= 0.0f) return;
    ++totalWaypoints;
    if (++waypoint >= static_cast<int>(waypoints.size())) waypoint = 0;
    // The order matters, as each waypoint is copied on before it is overwritten. With four
    // waypoints the start holds 2, 3 and 0, and one step makes that 3, 0 and 1.
    distanceWaypoint = previousWaypointData;
    previousWaypointData = waypointData;
    waypointData = waypoints[waypoint];
}

void VehicleRaceData::MeasureAcross(Vector3 aPosition) {
    const WaypointData& ahead = waypointData;
    perpVector = Utils::ProjectPointOnLine(ahead.position, ahead.cross, aPosition);
    perpDistance = Distance(aPosition, perpVector);
    perpDirection = DirectionTo(aPosition, perpVector);
    perpOffset = Distance(ahead.position, perpVector);
    leftRight = Dot(DirectionTo(aPosition, ahead.position), ahead.cross);
    // A positive value means the waypoint lies towards `cross` from the vehicle, so the vehicle is
    // on the other side and its offset turns negative. On a road 10 wide, 2 to that side gives an
    // offset of -2 and a percentage of 0.4.
    if (leftRight >= 0.0f) perpOffset = -perpOffset;
    perpPercentage = std::min(std::abs(perpOffset) / (ahead.width * 0.5f), 1.0f);
}

void VehicleRaceData::UpdateWrongWay(const SceneObject& aTransform) {
    // The distance keeps a vehicle that has spun close to the line from counting. The flag is set
    // for each vehicle, while the message below is only for the current one during its race.
    wrongWay = perpDistance >= wrongWayDistance && aTransform.InverseTransformPoint(perpVector).z < 0.0f;
    const Handle<VehicleScript> owner = vehicleScript;
    if (!owner || !IsCurrent(*owner) || raceState != RaceStates::Racing) return;
    if (Challenges::currentChallengeData.index == finaleChallenge) return;
    const Handle<InterfaceScript> interface = Interface::currentInterface;
    // Knowing which message is up avoids showing it again every frame, and leaves any other status
    // alone when the vehicle turns round.
    const bool showing = interface && interface->statusData.name == "Reverse";
    if (wrongWay && !showing) Interface::ShowStatus("Reverse");
    if (!wrongWay && showing) Interface::HideStatus();
}

void VehicleRaceData::Lap() {
    const Handle<VehicleScript> owner = vehicleScript;
    const std::string name = owner ? owner->Object().Name() : std::string();
    if (raceState == RaceStates::Pending) {
        raceState = RaceStates::Racing;
        ++lap;
        Log::Info("[VehicleRaceData] Update() Race is starting for me OR WE START SOMETHING ELSE. {}", name);
        return;
    }
    // Only races count laps; elsewhere the counter stays at 1.
    if (Challenges::currentChallengeData.challengeType != Challenges::Types::Battle) return;
    if (raceState != RaceStates::Racing) return;
    const int laps = Challenges::currentChallengeData.laps;
    // With three laps, the first crossing starts lap 1, the second shows NextLap, the third shows
    // FinalLap and the fourth finishes.
    if (lap < laps) {
        ++lap;
        Log::Info("[VehicleRaceData] Update() Doin a lap.");
        if (owner && IsCurrent(*owner)) Interface::ShowStatus(lap == laps ? "FinalLap" : "NextLap");
        return;
    }
    // Going one past the last lap keeps a finisher's progress ahead of those still on that lap.
    ++lap;
    Log::Info("[VehicleRaceData] Update() Doin a lap. THIS IS THE FINISHLAP");
    Log::Info("[VehicleRaceData] Update() Race is finished for me. Switch to AI if not and do other stuff");
    // The state still reads Racing during this call; once it is Finished, the timer stands still
    // and further crossings change nothing.
    if (owner) Challenges::VehicleFinished(*owner);
    raceState = RaceStates::Finished;
}

// Red runs to the nearest point of the line ahead, cyan is the segment on which progress is
// measured, and white joins the vehicle to its place on it.
void VehicleRaceData::DrawDebugLines(Vector3 aPosition, Vector3 aProgressPoint) const {
    DebugLines::Line(finishPosition, finishPosition + Vector3::up * 5.0f, Color::green);
    DebugLines::Line(waypointData.position, waypointData.position + waypointData.up * 3.0f, Color::yellow);
    DebugLines::Line(waypointData.position - waypointData.cross * waypointData.halfWidth,
                     waypointData.position + waypointData.cross * waypointData.halfWidth, Color::yellow);
    DebugLines::Line(aPosition, perpVector, Color::red);
    DebugLines::Line(distanceWaypoint.position,
                     distanceWaypoint.position + distanceWaypoint.direction * distanceWaypoint.length,
                     Color::cyan);
    DebugLines::Line(previousWaypointData.position, waypointData.position, Color::blue);
    DebugLines::Line(aPosition, aProgressPoint, Color::white);
}
