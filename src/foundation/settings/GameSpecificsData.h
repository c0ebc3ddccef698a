#pragma once

#include <string>

#include "engine/base/Fields.h"

// Switches of the game and for its developers. DebugMode and Cheats last for one run: they are never stored.
struct GameSpecificsData {
    bool Tutorials = true;
    bool DebugMode = false;
    bool Cheats = false;
    bool Gore = true;
    bool WelcomeToHell = false;                // the harder mode
    std::string CheatText = "gristtothemill";  // typed on the main menu, it turns Cheats on
    std::string Language = "English (US)";
    FIELDS(GameSpecificsData, Tutorials, DebugMode, Cheats, Gore, WelcomeToHell, CheatText, Language)

    void SetCheats(bool anOn);
    void SetDebugMode(bool anOn);
    void SetLanguage(std::string aLanguage);
};
