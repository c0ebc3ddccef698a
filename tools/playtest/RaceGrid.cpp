#include "playtest/RaceGrid.h"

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

void CarTally::Note() {
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) {
        if (!vehicle) continue;
        const std::string& name = vehicle->Object().Name();
        int& recovered = recoveries[name];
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
