#pragma once

#include <string_view>

#include "foundation/settings/SettingsData.h"

// Owns the live settings record and keeps it in the preference store.
class Settings {
public:
    static constexpr std::string_view settingsFilename = "Settings";

    // Loads the stored record, unless the given one has `loadSave` off, and applies it.
    static SettingsData& Initialize(const SettingsData& aSettingsData);
    static void Store(const SettingsData& aSettingsData);

    // Whether a stored record was taken; otherwise a new one was saved in its place.
    static bool Load();
    static SettingsData& New();
    // Whether the record reached the disk. `aNewSave` starts from the defaults.
    static bool Save(bool aNewSave = false);
    static void Delete() {}

    static inline SettingsData settingsData;
    static constexpr AudioGameData& audio = settingsData.audio;
    static constexpr ControlsData& controls = settingsData.controls;
    static constexpr GameSpecificsData& gameSpecifics = settingsData.gameSpecifics;
    static constexpr GraphicsData& graphics = settingsData.graphics;
    static constexpr VideoData& video = settingsData.video;
    static constexpr bool& loadSave = settingsData.loadSave;
    static inline bool encrypt = true;  // compact rather than indented
    static inline bool initialized = false;
};
