#include "playtest/RaceGrid.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "challenges/ChallengeData.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "playtest/RaceCommand.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void ArrangeGrid(const RaceOptions& anOptions, ChallengeData& aChallenge) {
    if (!anOptions.grid.empty()) {
        aChallenge.aiVehicles = anOptions.grid;
        aChallenge.aiCount = static_cast<int>(anOptions.grid.size());
    }
    if (anOptions.laps) aChallenge.laps = *anOptions.laps;
    Game::helpers.noWeapons = anOptions.noWeapons;
    if (anOptions.aiDriver) User::progress.controller = Vehicles::Controller::AI;
}

namespace {

// "AI3Kodai at 61.2 s on lap 2, 0.575 of the way round by waypoint 116 of 200 (x 435 z 260), 7 right of
// the middle, facing 40 degrees left of the road: stuck".
std::string DescribeRecovery(const std::string& aName, const VehicleScript& aVehicle, double aSimSeconds) {
    const VehicleScript::Recovery& recovery = aVehicle.lastRecovery;
    std::string place = fmt::format("x {:.0f} z {:.0f}", recovery.position.x, recovery.position.z);
    const std::vector<WaypointData>& waypoints = aVehicle.race.waypoints;
    const auto nearest = std::ranges::min_element(waypoints, {}, [&](const WaypointData& aWaypoint) {
        return (aWaypoint.position - recovery.position).LengthSquared();
    });
    if (nearest != waypoints.end()) {
        // A waypoint's distance runs to the end of its own segment, and the last one's is the whole lap.
        const float lap = waypoints.back().distanceFromStart;
        const float share = lap > 0.0f ? (nearest->distanceFromStart - nearest->length) / lap : 0.0f;
        // A waypoint's cross points to the left of the road.
        const float across = Dot(recovery.position - nearest->position, nearest->cross);
        const Vector3 flat = Vector3{recovery.forward.x, 0.0f, recovery.forward.z}.Normalized();
        const float off = flat.LengthSquared() > 0.0f ? Angle(nearest->direction, flat) : 0.0f;
        place = fmt::format(
            "{:.3f} of the way round by waypoint {} of {} ({}), {:.0f} {} of the middle, facing "
            "{:.0f} degrees {} of the road",
            share, nearest->number, waypoints.size(), place, std::abs(across),
            across > 0.0f ? "left" : "right", off, Dot(flat, nearest->cross) > 0.0f ? "left" : "right");
    }
    return fmt::format("{} at {:.1f} s on lap {}, {}: {}", aName, aSimSeconds, recovery.lap, place,
                       recovery.reason);
}

}  // namespace

void CarTally::Note(double aSimSeconds) {
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) {
        if (!vehicle) continue;
        const std::string& name = vehicle->Object().Name();
        int& recovered = recoveries[name];
        if (vehicle->recoveries > recovered)
            recoveryLog.push_back(DescribeRecovery(name, *vehicle, aSimSeconds));
        recovered = std::max(recovered, vehicle->recoveries);
        // The race record counts the start as the first lap.
        int& finished = laps[name];
        finished = std::max(finished, vehicle->race.lap - 1);
    }
}

int CarTally::Recoveries() const {
    int total = 0;
    for (const auto& [name, count] : recoveries) total += count;
    return total;
}

int CarTally::MostRecoveries() const {
    int most = 0;
    for (const auto& [name, count] : recoveries) most = std::max(most, count);
    return most;
}
