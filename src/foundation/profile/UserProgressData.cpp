#include "foundation/profile/UserProgressData.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"

// As the interface writes short dates: the day without a leading zero, the month in two digits.
std::string UserDailyChallengeData::Today() {
    const LocalDateTime today = Time::LocalNow();
    return fmt::format("{}/{:02}/{:04}", today.day, today.month, today.year);
}
