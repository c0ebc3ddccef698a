#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

// The race command: one challenge from the start of the game to its end, or to the time limit, with the
// bot at the wheel. Times, frames and counters are taken from the moment the track stands.
struct RaceOptions {
    std::optional<int> challenge;
    std::optional<std::string> daily;  // DAY_N: the day of the month and the challenge of that day, 1 to 3
    std::string vehicle;
    std::vector<std::string> weapons;
    std::optional<unsigned long long> seed;
    float seconds = 600.0f;
    bool lowDetail = false;
    bool draws = true;  // false runs the same race without a window
    Resolution size{1280, 720};
    struct Shot {
        float seconds;
        std::string file;
    };
    std::vector<Shot> shots;
    std::vector<std::string> grid;  // the opponents' data keys, instead of the challenge's own
    std::optional<int> laps;
    bool noWeapons = false;
    bool aiDriver = false;              // the game's own AI drives the player's car, not the bot
    std::optional<int> mostRecoveries;  // a car put back on the road more often fails the run
};

// Prints progress on standard error and the report as the last line of standard output. Returns the exit
// status: non-zero for any error, a track that never stood, a run that the watchdog stopped, or a car put
// back on the road more often than the options allow.
int RunRace(const RaceOptions& anOptions);
