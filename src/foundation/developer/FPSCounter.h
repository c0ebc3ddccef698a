#pragma once

#include <limits>
#include <string>

// Frames a second over periods of half a second, for the debug page. The first period sets no minimum,
// because it holds the loading.
class FPSCounter {
public:
    static constexpr int noMinimum = std::numeric_limits<int>::max();

    static void Initialize();
    static void Update();
    static std::string ToFullString();

    static inline int min = noMinimum;
    static inline int max = 0;
    static inline int now = 0;
    static inline int avg = 0;
    static inline float frameInterval = 100.0f;  // smoothed, in milliseconds

private:
    static constexpr float maxInterval = 100.0f;
    static constexpr float timePeriod = 500.0f;

    static inline int tally = 0;
    static inline int entries = 0;
    static inline int frameCount = 0;
    static inline float milliseconds = 100.0f;
    static inline float nextMilliseconds = 0.0f;
};
