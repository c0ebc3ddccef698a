/*
 * Drives a car along the race's waypoints and keeps it near the player. Each frame it picks a
 * waypoint ahead, aims at a point across the track there, and sets the steering axis, the throttle
 * and the drift flag. Finer control goes through the car's settings: turnMultiplier softens the
 * steering, and maxSpeed slows the car for turns and carries the rubber band. Because those
 * settings belong to the car, Initialize remembers the driftGrip and maxSpeed it found and Destroy
 * puts them back.
 */
#include "vehicles/controllers/CarAIController.h"

#include <algorithm>
#include <cmath>

#include "challenges/Challenges.h"
#include "engine/math/Math.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr int garageLookAhead = 6;    // the garage's loop is tight and slow
constexpr float driftGrip = 1.8f;     // while the AI drives, whatever the data says
constexpr float driftCorner = 30.0f;  // degrees
constexpr float fullTurnAngle = 10.0f;
constexpr float slowestShare = 0.33f;  // of the speed, with the aim straight to the side
constexpr int fieldSize = 8;

// The harder mode reads its own entries, so "Forward" becomes "ForwardWTH".
VehicleRubberBandData RubberBand(const std::string& aName) {
    const std::string entry = Settings::gameSpecifics.WelcomeToHell ? aName + "WTH" : aName;
    return Utils::ParseDictionaryToClass(Data::shared.At("RubberBand").d().At(entry).d(),
                                         VehicleRubberBandData{});
}

}  // namespace

void CarAIController::Initialize() {
    carScript = Object().Get<VehicleScript>();
    VehicleSettings& settings = carScript->settings;
    // Both values are read before anything is overwritten, and sourceMaxSpeed is also the base of
    // each frame's speed. An engine upgrade applied after this point would be overwritten by the
    // next speed update.
    sourceDriftGrip = settings.driftGrip;
    sourceMaxSpeed = settings.maxSpeed;
    if (Challenges::currentChallengeData.index == 0) maxWaypointOffset = garageLookAhead;
    settings.driftGrip = driftGrip;
    forward = RubberBand("Forward");
    backward = RubberBand("Backward");
}

void CarAIController::Destroy() {
    // The car may be gone before its controller; then there is nothing to restore.
    if (const Handle<VehicleScript> car = carScript) {
        car->settings.driftGrip = sourceDriftGrip;
        car->settings.turnMultiplier = 1.0f;
        car->settings.maxSpeed = sourceMaxSpeed;
    }
    VehicleInputController::Destroy();
}

void CarAIController::OnFrame() {
    if (Game::state.paused) return;
    VehicleScript& car = *carScript;
    VehicleSettings& settings = car.settings;
    const VehicleRaceData& race = car.race;
    if (race.waypoints.empty()) return;

    // A fast driver looks further ahead.
    currentWaypointOffset =
        std::max(RoundToInt(settings.currentSpeedPerc * static_cast<float>(maxWaypointOffset) + 0.5f), 1);
    // The waypoint before the race's current one. At waypoint 0 that is the last of the loop.
    const int passed =
        race.waypoint - 1 < 0 ? static_cast<int>(race.waypoints.size()) - 1 : race.waypoint - 1;
    const WaypointData& current = race.waypoints[passed];
    const WaypointData& target = WaypointAhead(passed);
    // A zero direction has no angle; such a pair counts as straight.
    const bool measurable =
        current.direction.LengthSquared() > 0.0f && target.direction.LengthSquared() > 0.0f;
    cornerAngle = measurable ? SignedAngle(target.direction, current.direction, car.Object().Up()) : 0.0f;

    // The throttle stays fully on. The car slows through maxSpeed below, since the drive brakes
    // whenever it is above its target.
    verAxis = 1.0f;
    verAxisAsBool = true;
    drift = std::abs(cornerAngle) >= driftCorner;

    perpOffset = LaneOffset(target);
    targetPosition = target.position + target.cross * perpOffset;
    SteerTowards(targetPosition);

    const Handle<VehicleScript> player = Vehicles::GetAPlayer();
    if (!player) return;  // the speed stays as the last frame with a player left it
    speedCorrection = SpeedCorrection(*player);
    // An aim 30 degrees to the side has a leftRight of 0.5 and halves the speed: a source of 60
    // with a correction of 5 gives 32.5. The correction is added to the remembered speed, so it
    // does not pile up over the frames.
    settings.maxSpeed =
        std::max(1.0f - std::abs(leftRight), slowestShare) * (sourceMaxSpeed + speedCorrection);
}

const WaypointData& CarAIController::WaypointAhead(int aPassedWaypoint) const {
    const std::vector<WaypointData>& waypoints = carScript->race.waypoints;
    const int last = static_cast<int>(waypoints.size()) - 1;
    int index = aPassedWaypoint + currentWaypointOffset;
    if (index > last) index -= last;
    return waypoints[std::clamp(index, 0, last)];
}

float CarAIController::LaneOffset(const WaypointData& aWaypoint) const {
    const VehicleScript& car = *carScript;
    float offset = car.race.perpOffset;  // it keeps its own lane
    if (const Handle<VehicleScript> prey = car.race.targetVehicleScript; car.race.target && prey) {
        // While hunting, the car moves towards its target's lane, as far as the targeting factor
        // says.
        offset = prey->race.perpOffset * car.fight.targeting;
    }
    // With a half width of 6 and a car 2 wide the offset stays between -4 and 4.
    const float room = aWaypoint.halfWidth - car.settings.width;
    return offset < 0.0f ? std::max(offset, -room) : std::min(offset, room);
}

void CarAIController::SteerTowards(Vector3 aTargetPosition) {
    const SceneObject& body = carScript->Object();
    targetDirection = (aTargetPosition - body.Position()).Normalized();
    horAxis = body.InverseTransformPoint(aTargetPosition).x < 0.0f ? -1.0f : 1.0f;
    horAxisAsBool = true;
    difference = targetDirection.LengthSquared() > 0.0f ? Angle(targetDirection, body.Forward()) : 0.0f;
    // The axis is only ever -1 or 1, so this makes it gradual: 5 degrees off gives half the
    // torque, and 10 or more give all of it. Without it the car would swing from side to side
    // around its aim.
    carScript->settings.turnMultiplier = std::min(difference / fullTurnAngle, 1.0f);
    leftRight = Dot(targetDirection, body.Right());
}

float CarAIController::SpeedCorrection(const VehicleScript& aPlayer) const {
    const VehicleRaceData& race = carScript->race;
    int lead = aPlayer.race.totalWaypoints - race.totalWaypoints;  // positive when the player is ahead
    // A team battle has no laps to count: a car a lap behind is beside the player, not far behind, so the
    // lead is taken the shorter way round the loop.
    const int loop = static_cast<int>(race.waypoints.size());
    if (Challenges::currentChallengeData.challengeType == Challenges::Types::Team && loop > 0) {
        // On a loop of 40 a lead of 38 becomes -2, so the player counts as two waypoints behind;
        // -38 becomes 2.
        lead %= loop;
        if (lead > loop / 2) lead -= loop;
        if (lead < -loop / 2) lead += loop;
    }
    float correction = 0.0f;
    // Position is added, so cars further back catch up faster: a correction of 10 at position 3
    // gives 13. Between the two thresholds the correction stays 0.
    if (lead >= backward.waypointOffset)
        correction = backward.speedCorrection + static_cast<float>(race.position);
    if (lead <= -forward.waypointOffset) {
        // The leader is held back the most: position 1 takes off 7, position 8 nothing.
        correction = forward.speedCorrection - static_cast<float>(fieldSize - race.position);
    }
    return correction;
}
