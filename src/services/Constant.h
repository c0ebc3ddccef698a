#pragma once

#include <string>

namespace Marloft {

// The game's way to the analytics service.
class Constant {
public:
    static void LogAnalyticsEvent(const std::string& eventName);
};

}  // namespace Marloft
