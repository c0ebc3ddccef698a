#include "playtest/RaceGrid.h"

#include <fmt/core.h>

#include <algorithm>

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

// "AI3Kodai at 61.2 s on lap 2 at 0.52 of the lap (waypoint 117 of 225, x 390 z 528): overturned".
std::string DescribeRecovery(const std::string& aName, const VehicleScript& aVehicle, double aSimSeconds) {
    const VehicleScript::Recovery& recovery = aVehicle.lastRecovery;
    const std::vector<WaypointData>& waypoints = aVehicle.race.waypoints;
    const auto nearest = std::ranges::min_element(waypoints, {}, [&](const WaypointData& aWaypoint) {
        return (aWaypoint.position - recovery.position).LengthSquared();
    });
    std::string place;
    if (nearest != waypoints.end()) {
        // A waypoint's distance runs to the end of its own segment, and the last one's is the whole lap.
        const float lap = waypoints.back().distanceFromStart;
        const float share = lap > 0.0f ? (nearest->distanceFromStart - nearest->length) / lap : 0.0f;
        place = fmt::format("at {:.3f} of the lap (waypoint {} of {}, ", share, nearest->number,
                            waypoints.size());
    } else {
        place = "(";
    }
    return fmt::format("{} at {:.1f} s on lap {} {}x {:.0f} z {:.0f}): {}", aName, aSimSeconds, recovery.lap,
                       place, recovery.position.x, recovery.position.z, recovery.reason);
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
