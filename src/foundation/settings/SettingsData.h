#pragma once

#include <string>

#include "foundation/settings/AudioGameData.h"
#include "foundation/settings/GameSpecificsData.h"
#include "foundation/settings/GraphicsData.h"
#include "foundation/settings/VideoData.h"

struct ControlsData {
    enum class ControlSchemes { Keyboard, Touch };
    NESTED_ENUM_NAMES(ControlSchemes, Keyboard, Touch)

    ControlSchemes ControlScheme = ControlSchemes::Keyboard;
    FIELDS(ControlsData, ControlScheme)
};

// The player's options as they are stored; the field names are the JSON keys.
struct SettingsData {
    std::string version = "New";  // until the first save
    bool loadSave = true;
    GameSpecificsData gameSpecifics;
    ControlsData controls;
    AudioGameData audio;
    VideoData video;
    GraphicsData graphics;
    FIELDS(SettingsData, version, loadSave, gameSpecifics, controls, audio, video, graphics)

    // Puts the values of a loaded record that the game cannot work with back to their defaults.
    void Repair();
};
