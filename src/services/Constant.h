#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Marloft {

// The game's way to the analytics service.
class Constant final : public Behaviour {
public:
    static void LogAnalyticsEvent(const std::string& eventName);
};

}  // namespace Marloft
