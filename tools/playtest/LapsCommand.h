#pragma once

#include <string>
#include <vector>

// The laps command: every vehicle goes round the first track, unarmed, with the game's own AI at the wheel
// and seven more of its kind around it, each race undrawn and in a process of its own. The race ends as the
// vehicle under test finishes its laps, so the rest of its field has gone one lap less or the same.
//
// A vehicle laps when the one under test finishes with at most one recovery in five laps, its field as a
// whole needs no more than that either, and no car of the field falls more than a lap behind. A single car
// of the field may need two where the pack piles up: that is traffic, not the vehicle.
struct LapsOptions {
    std::vector<std::string> vehicles;  // the whole roster when empty
    int laps = 5;
};

// The most recoveries that are allowed in that many laps: one in every five, or part of five.
int AllowedRecoveries(int aLaps);

// Prints a table on standard error and the figures as the last line of standard output. Returns non-zero
// when any vehicle fails to lap or its race fails.
int RunLaps(const LapsOptions& anOptions);
