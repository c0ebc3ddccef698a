/*
 * Turns experience into a level and a bar share, and works out the speed and length of the counts.
 * These functions keep no state; only LevelStanding::At reads outside data, the level thresholds.
 */
#include "interface/results/ResultsArithmetic.h"

#include <algorithm>
#include <cmath>

#include "foundation/Data.h"

LevelStanding LevelStanding::At(int anXP) {
    const std::vector<int>& thresholds = Data::levels;
    LevelStanding standing;
    // With thresholds 100 and 300, 150 XP passes only the first: level 1, begun at 100, 150 short
    // of the next, factor 50 / 200 = 0.25. Needs ascending thresholds.
    while (standing.level < static_cast<int>(thresholds.size()) && thresholds[standing.level] <= anXP) {
        ++standing.level;
    }
    standing.levelXP = standing.level == 0 ? 0 : thresholds[standing.level - 1];
    standing.top = standing.level >= static_cast<int>(thresholds.size());
    if (standing.top) {
        standing.nextLevelXP = standing.levelXP;
        return standing;
    }
    standing.nextLevelXP = thresholds[standing.level];
    standing.xpToNextLevel = standing.nextLevelXP - anXP;
    const int range = standing.nextLevelXP - standing.levelXP;
    standing.factor =
        range > 0 ? std::clamp(static_cast<float>(anXP - standing.levelXP) / range, 0.0f, 1.0f) : 1.0f;
    return standing;
}

int CountStep(int anAmount, float aSeconds, float aFrameTime) {
    if (aFrameTime <= 0.0f || aSeconds <= 0.0f) return std::max(anAmount, 1);
    const double frames = static_cast<double>(aSeconds) / aFrameTime;
    // 640 over 2 seconds at 1/64 second a frame is 128 frames, so 5 each.
    return std::max(static_cast<int>(anAmount / frames), 1);
}

float XPCountSeconds(int anXP) {
    // Rounded up: 1200 XP runs 3 seconds.
    return std::clamp(std::ceil(static_cast<float>(anXP) / 500.0f), 1.0f, 10.0f);
}
