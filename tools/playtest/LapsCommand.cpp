/*
 * Runs one child race per vehicle, one after another, and turns each child's JSON report into a
 * verdict. RunLaps settles the list of vehicles and checks every name, then Race starts the child,
 * adds up its figures by car and has Judge fill in the problem text. That text alone decides the
 * outcome: empty means a pass, anything else puts the vehicle on the failed list and makes the
 * exit code 1. Table rows go to standard error as races end, which leaves standard output to the
 * closing report line.
 */
#include "playtest/LapsCommand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Enums.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "playtest/Child.h"
#include "playtest/Report.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr int fieldSize = 8;  // as many as the first track has start positions

// What one vehicle's race showed.
struct Lapping {
    std::string vehicle;
    bool ran = false;  // the race ended of itself, without an error
    double seconds = 0.0;
    int laps = 0;        // of the vehicle under test
    int recoveries = 0;  // of the vehicle under test
    int fieldLaps = 0;   // of every car, the vehicle under test included
    int fieldRecoveries = 0;
    int fewestLaps = 0;
    std::string problem;  // empty when it lapped
};

std::vector<std::string> Roster() {
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumEntries<Vehicles::Cars>()) names.emplace_back(entry.name);
    return names;
}

// The first check that fails names the problem, so the order matters: without a finished race the
// other figures are still zero and mean nothing.
std::string Judge(const Lapping& aRace, int aLaps) {
    if (!aRace.ran) return "the race failed";
    if (aRace.laps < aLaps) return fmt::format("finished {} of {} laps", aRace.laps, aLaps);
    if (aRace.recoveries > AllowedRecoveries(aRace.laps))
        return fmt::format("put back on the road {} times", aRace.recoveries);
    if (aRace.fieldRecoveries > AllowedRecoveries(aRace.fieldLaps))
        return fmt::format("its field was put back {} times in {} laps", aRace.fieldRecoveries,
                           aRace.fieldLaps);
    // With 5 laps asked for, a car that went 4 passes and one that went 3 fails.
    if (aRace.fewestLaps < aLaps - 1)
        return fmt::format("a car of its field went only {} laps", aRace.fewestLaps);
    return {};
}

Lapping Race(const std::string& aVehicle, int aLaps) {
    Lapping race{.vehicle = aVehicle};
    std::string field = aVehicle;
    // The count starts at 2 because the field string already holds one name and the vehicle under
    // test fills another place: 1 + 6 in the grid, plus 1, makes 8.
    for (int car = 2; car < fieldSize; ++car) field += "," + aVehicle;
    int status = -1;
    // Long enough for the slowest to finish, short enough that a car that never can does not hold the rest
    // up.
    const std::optional<std::string> output =
        RunChild({"race", "--challenge", "1", "--vehicle", aVehicle, "--grid", field, "--laps",
                  std::to_string(aLaps), "--no-weapons", "--ai-driver", "--seed", "1", "--seconds",
                  std::to_string(120 * aLaps), "--draw", "none"},
                 status);
    // When the child gives no output or a non-zero status, ran stays false and Judge reports a
    // failed race, so the remaining vehicles still get their turn.
    if (output && status == 0) {
        const Json report = ParseJson(LastLine(*output));
        // A report without an error count is taken as having one.
        race.ran = report.value("errors", 1) == 0;
        race.seconds = report.value("simSeconds", 0.0);
        // Starts at the full distance so that the minimum below can only lower it.
        race.fewestLaps = aLaps;
        const std::string tested = "Player1" + aVehicle;
        for (const auto& [car, laps] : report.at("lapsByCar").items()) {
            // A car with no entry among the recoveries counts as having had none.
            const int recoveries = report.at("recoveriesByCar").value(car, 0);
            race.fieldLaps += laps.get<int>();
            race.fieldRecoveries += recoveries;
            race.fewestLaps = std::min(race.fewestLaps, laps.get<int>());
            // Only an exact match of this key fills in the tested vehicle's own figures; otherwise
            // its laps stay 0 and Judge fails it.
            if (car == tested) {
                race.laps = laps.get<int>();
                race.recoveries = recoveries;
            }
        }
    }
    race.problem = Judge(race, aLaps);
    return race;
}

}  // namespace

int AllowedRecoveries(int aLaps) {
    // Rounds up by adding 4 before the whole-number division: 5 laps give 9 / 5 = 1, 6 give 10 / 5
    // = 2, and 0 or fewer give 0.
    return (std::max(aLaps, 0) + 4) / 5;
}

int RunLaps(const LapsOptions& anOptions) {
    const std::vector<std::string> vehicles = anOptions.vehicles.empty() ? Roster() : anOptions.vehicles;
    for (const std::string& vehicle : vehicles) {
        // All names are checked before the first race, so a misspelt one stops the run at once.
        if (!ParseEnum<Vehicles::Cars>(vehicle))
            throw std::runtime_error(fmt::format("there is no vehicle called {}", vehicle));
    }
    fmt::print(stderr, "{:<14} {:>8} {:>10} {:>11} {:>16}  verdict\n", "vehicle", "seconds", "recoveries",
               "field laps", "field recoveries");
    std::vector<Lapping> races;
    for (const std::string& vehicle : vehicles) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // contents.
        const Lapping& race = races.emplace_back(Race(vehicle, anOptions.laps));
        fmt::print(stderr, "{:<14} {:>8.1f} {:>10} {:>11} {:>16}  {}\n", race.vehicle, race.seconds,
                   race.recoveries, race.fieldLaps, race.fieldRecoveries,
                   race.problem.empty() ? "laps" : race.problem);
    }

    Report report;
    std::vector<std::string> failed;
    std::vector<std::pair<std::string, int>> seconds, recoveries;
    int laps = 0, recovered = 0;
    for (const Lapping& race : races) {
        if (!race.problem.empty()) failed.push_back(race.vehicle);
        seconds.emplace_back(race.vehicle, static_cast<int>(std::lround(race.seconds)));
        recoveries.emplace_back(race.vehicle, race.fieldRecoveries);
        laps += race.fieldLaps;
        recovered += race.fieldRecoveries;
    }
    report.Add("vehicles", static_cast<int>(races.size()));
    report.Add("lapsEach", anOptions.laps);
    report.Add("laps", laps);
    report.Add("recoveries", recovered);
    // With no races, the searches below would return the end iterator, which must not be
    // dereferenced.
    if (!races.empty()) {
        const auto slowest = std::ranges::max_element(races, {}, &Lapping::seconds);
        const auto fastest = std::ranges::min_element(races, {}, &Lapping::seconds);
        // The worst is the field that needed the most help for each lap it went.
        const auto worst = std::ranges::max_element(races, {}, [](const Lapping& aRace) {
            // The floor of 1 avoids dividing by zero for a race without laps; 6 recoveries in 30
            // laps score 0.2.
            return static_cast<double>(aRace.fieldRecoveries) / std::max(aRace.fieldLaps, 1);
        });
        report.Add("slowest", slowest->vehicle);
        report.Add("fastest", fastest->vehicle);
        report.Add("worst", worst->vehicle);
    }
    report.Add("secondsByVehicle", seconds);
    report.Add("fieldRecoveriesByVehicle", recoveries);
    report.Add("failed", failed);
    // Counts vehicles that failed, whatever the reason, not the errors inside their races.
    report.Add("errors", static_cast<int>(failed.size()));
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
}
