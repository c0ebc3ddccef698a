#pragma once

#include <string>

// A time split up for the clocks of the HUD.
struct RaceTimeData {
    void Update(float aSeconds);
    int Hundredths() const { return minisecond / 10; }
    std::string ToCountDownText() const;  // 2:05|50

    float sourceSeconds = 0.0f;
    int minute = 0;  // all of them, also beyond an hour
    int second = 0;
    int minisecond = 0;
};
