/*
 * Counts frames while the game has focus and, about every half second, turns the count into a rate
 * with its minimum, maximum and average.
 */
#include "foundation/developer/FPSCounter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "foundation/Game.h"

void FPSCounter::Initialize() {
    min = noMinimum;
    nextMilliseconds = milliseconds + timePeriod;
}

void FPSCounter::Update() {
    if (!Game::state.focus) return;
    const float time = Time::Real() * 1000.0f;
    // Averages the new interval with the smoothed one: 10 after 20 gives 15.
    frameInterval = std::clamp((time - milliseconds + frameInterval) * 0.5f, 1.0f, maxInterval);
    milliseconds = time;
    ++frameCount;
    if (time > nextMilliseconds) {
        // The period runs from the end of the previous one, so a pause without focus lands in one period.
        now = static_cast<int>(frameCount / (time - nextMilliseconds + timePeriod) * 1000.0f);
        nextMilliseconds = time + timePeriod;
        frameCount = 0;
        // Must precede the update of max, whose zero marks the first period.
        if (now < min && max != 0) min = now;
        max = std::max(max, now);
        if (min != noMinimum) {
            tally += now;
            ++entries;
            avg = tally / entries;
        }
    }
}

std::string FPSCounter::ToFullString() {
    avg = entries == 0 ? 0 : tally / entries;
    const bool calculating = min == noMinimum;
    const std::string minimum = calculating ? "Calculating..." : fmt::format("{:.2f}", double(min));
    const std::string average = calculating ? "Calculating..." : fmt::format("{:.2f}", double(avg));
    return fmt::format("MIN: {} MAX: {:.2f} NOW: {:.2f} AVG: {}", minimum, double(max), double(now), average);
}
