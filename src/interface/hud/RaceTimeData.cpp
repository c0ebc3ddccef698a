#include "interface/hud/RaceTimeData.h"

#include <cmath>

#include <fmt/format.h>

void RaceTimeData::Update(float aSeconds) {
    sourceSeconds = aSeconds;
    const long long milliseconds = std::llround(static_cast<double>(aSeconds) * 1000.0);
    // The whole count of minutes: a clock past ten minutes must not read as one past one.
    minute = static_cast<int>(milliseconds / 60000);
    second = static_cast<int>(milliseconds / 1000 % 60);
    minisecond = static_cast<int>(milliseconds % 1000);
}

std::string RaceTimeData::ToCountDownText() const {
    return fmt::format("{}:{:02}|{:02}", minute, second, Hundredths());
}
