#pragma once

// The sums behind the results page and the progress strip, apart from the widgets so that they can be
// trusted.

// Where an amount of experience stands among the levels of the data file. Level 0 begins at 0 XP; the top
// level has no next one, and shows a full bar with nothing still needed.
struct LevelStanding {
    static LevelStanding At(int anXP);

    int level = 0;
    int levelXP = 0;      // where this level begins
    int nextLevelXP = 0;  // where the next begins; as levelXP at the top
    int xpToNextLevel = 0;
    float factor = 1.0f;  // the share of this level reached, 0..1
    bool top = false;
};

// How much a count that runs about `aSeconds` adds each frame. Never 0, so that a small amount, a long count
// or a frame time of 0 still reaches its end.
int CountStep(int anAmount, float aSeconds, float aFrameTime);

// How long the experience count runs: a second for each 500 XP, from 1 to 10.
float XPCountSeconds(int anXP);
