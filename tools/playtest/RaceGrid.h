#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct ChallengeData;
struct RaceOptions;

// Changes a challenge before it is built, for runs that watch the AI drive rather than play a level: the
// opponents that line up, the number of laps, and whether anyone is armed. A grid longer than the track's
// start positions loses its tail, as the game's own lists do.
void ArrangeGrid(const RaceOptions& anOptions, ChallengeData& aChallenge);

// How often each car was put back on the road for being stuck, overturned or fallen, and how many laps it
// finished; a reset that the player asked for is no recovery. The counts live on the cars, which keep them
// through their respawns, so the tally keeps the highest seen. Each recovery is also written down with the
// car, the time, its lap, the reason and the place: the nearest waypoint and the share of the lap that it
// stands at, so that a bend which throws cars off can be found in the track's recipe.
class CarTally {
public:
    void Note(double aSimSeconds);
    int Recoveries() const;
    int MostRecoveries() const;  // of any one car
    std::vector<std::pair<std::string, int>> RecoveriesByCar() const {
        return {recoveries.begin(), recoveries.end()};
    }
    std::vector<std::pair<std::string, int>> LapsByCar() const { return {laps.begin(), laps.end()}; }
    const std::vector<std::string>& RecoveryLog() const { return recoveryLog; }

private:
    std::map<std::string, int> recoveries;
    std::map<std::string, int> laps;
    std::vector<std::string> recoveryLog;
};
