#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/math/Color.h"
#include "interface/MenuScenes.h"

// The records that the starting scene sets on the start object and that Game serves for the whole run.

struct GameDetailsData {
    std::string name = "Game Name";
    std::string version = "0.0.1";  // stamped into the stored records, where "New" means never saved
    bool userOverwriteIfNew = false;
    bool settingsOverwriteIfNew = false;
    std::vector<std::string> newFeatures;
    FIELDS(GameDetailsData, name, version, userOverwriteIfNew, settingsOverwriteIfNew, newFeatures)
};

struct GamePlatformData {
    enum class SupportedPlatforms { Standalone, WebGL, Android, iOS, Unknown };
    NESTED_ENUM_NAMES(SupportedPlatforms, Standalone, WebGL, Android, iOS, Unknown)
    enum class LogTypes { Normal, BrowserConsole, Off };
    NESTED_ENUM_NAMES(LogTypes, Normal, BrowserConsole, Off)

    bool autoDetect = false;
    SupportedPlatforms currentPlatform = SupportedPlatforms::Standalone;
    bool isMobile = false;
    LogTypes logType = LogTypes::Normal;
    FIELDS(GamePlatformData, autoDetect, currentPlatform, isMobile, logType)
};

struct GameStateData {
    enum class Scenes { Preloader, Challenge };
    NESTED_ENUM_NAMES(Scenes, Preloader, Challenge)
    enum class States { Initializing, Loading, Gaming };
    NESTED_ENUM_NAMES(States, Initializing, Loading, Gaming)

    Scenes currentScene = Scenes::Challenge;  // the first screen
    States currentState = States::Initializing;
    bool paused = false;
    bool frozen = false;  // by the developers' free camera
    bool freezeAllowed = true;
    bool focus = true;
    FIELDS(GameStateData, currentScene, currentState, paused, frozen, freezeAllowed, focus)
};

struct GamePaletteData {
    Color black = Color::black;
    Color white = Color::white;
    Color noColor = Color::magenta;
    FIELDS(GamePaletteData, black, white, noColor)

    // By field name, whose first letter may be a capital, or as "#rrggbb"; noColor for anything else.
    Color GetColor(std::string_view aColorName) const;
    std::vector<std::string> GetAllColors() const;
    bool IsSpecial() const { return false; }
};

// Switches for developers.
struct GameHelpersData {
    MenuScenes quickStartMenuScene = MenuScenes::Splash;  // served once, when the garage is next built
    bool showTrackIntro = true;
    bool showTrackOutro = false;
    bool challengeCountDown = true;
    bool weaponsCountDown = true;
    bool buildAI = true;
    bool aiCountOverride = false;
    int aiCount = 1;
    bool noWeapons = false;
    FIELDS(GameHelpersData, quickStartMenuScene, showTrackIntro, showTrackOutro, challengeCountDown,
           weaponsCountDown, buildAI, aiCountOverride, aiCount, noWeapons)
};
