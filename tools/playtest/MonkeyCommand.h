#pragma once

#include "engine/platform/Screen.h"

// The monkey command: random taps, drags, keys, pauses, resizes, minimising and game pads plugged in and
// out, across the pages and the races, first from a fresh profile and then, for the second half, from a
// rich one that owns everything. Whenever the game has shown the same thing for a long while the monkey
// looks for a way out as a player would; a state that even that cannot leave is an error.
struct MonkeyOptions {
    unsigned long long seed = 1;
    float seconds = 600.0f;
    Resolution size{1280, 720};
    bool draws = true;
};

int RunMonkey(const MonkeyOptions& anOptions);
