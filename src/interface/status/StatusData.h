#pragma once

#include <string>

#include "engine/base/Fields.h"

// One status message, from the shared data's section "Status". The view chooses its texts by the name.
struct StatusData {
    std::string name = "None";
    int priority = -1;  // while it shows, it refuses messages of a lower one
    std::string background = "D";
    std::string header = "None";
    std::string message = "None";
    std::string sound = "None";
    float hold = 0.0f;       // game seconds; without any it stays until it is hidden
    bool overwrite = false;  // replaces even a message of higher priority
    int xp = 0;              // what a takedown earned
    FIELDS(StatusData, name, priority, background, header, message, sound, hold, overwrite, xp)
};
