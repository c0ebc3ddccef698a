#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/profile/UserData.h"
#include "foundation/settings/SettingsData.h"
#include "foundation/shell/GameRecords.h"
#include "interface/branding/BrandingData.h"

// The start object's component, placed once in the starting scene and kept through every scene load. Its
// creation starts the foundation in a fixed order and its start loads the player's records and opens the
// first screen. A start-up that fails (missing or malformed data above all) ends the run with a failure
// status before the player's records are read or written.
class GameScript final : public Behaviour {
public:
    GameDetailsData details;
    GamePlatformData platform;
    GameStateData state;
    GamePaletteData palette;
    GameHelpersData helpers;
    BrandingData branding;
    SettingsData settings;  // as set in the scene, and the live record once the start has run
    UserData user;          // likewise
    bool initialized = false;
    FIELDS(GameScript, details, platform, state, palette, helpers, branding, settings, user, initialized)

    static constexpr int failureStatus = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocusChanged(bool aFocused) override;

    void CreateFoundation();
    void StartGame();
    void FailStartUp(const std::exception& anError);

    bool created = false;  // this one started the foundation
    bool started = false;
};
