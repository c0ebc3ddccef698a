#pragma once

// The bench command: what the game costs on one armed race, measured against the targets that it is held
// to. It plays the same race, with the same seed and length, once without drawing and then at 1280×720
// on the lowest and on the default settings, each in a fresh process of its own, so that each one's peak
// memory is its own. Frame rates vary with whatever else the machine runs, so the drawn races can be run
// several times, and the median is taken.
struct BenchOptions {
    int challenge = 22;  // eight armed cars on the track that is the dearest to draw
    unsigned long long seed = 1;
    float seconds = 60.0f;
    int runs = 1;
};

// Prints a table on standard error and the figures as the last line of standard output. Returns non-zero
// when a race fails, or when the runs with and without drawing end in different states; a target missed
// is reported, not failed, since a busy machine misses them all.
int RunBench(const BenchOptions& anOptions);
