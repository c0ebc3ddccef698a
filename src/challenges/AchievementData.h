#pragma once

#include <string>

#include "engine/base/Fields.h"

// One achievement of the player's profile.
struct AchievementData {
    std::string name;  // what game code counts it by
    int id = 0;        // what its texts are keyed by
    std::string headerKey;
    std::string descriptionKey;
    bool completed = false;
    int progress = 0;  // goes on rising past the limit
    int limit = 0;
    std::string reward;
    bool hidden = false;
    FIELDS(AchievementData, name, id, headerKey, descriptionKey, completed, progress, limit, reward, hidden)
};
