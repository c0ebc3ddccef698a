#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/Time.h"

// A local time in the form 2031-12-24T18:30:00.
inline std::string Timestamp(const LocalDateTime& aTime = Time::LocalNow()) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", aTime.year, aTime.month, aTime.day, aTime.hour,
                       aTime.minute, aTime.second);
}
