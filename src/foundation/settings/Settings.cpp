/*
 * Loads, resets and saves the settings and puts them into effect at the start. settingsData is the
 * main record, and Store copies it to the game script when there is one. Load falls back on
 * Save(true), which has New build a default record, when the stored one is absent, unreadable or
 * of a version to be overwritten. With loadSave off, neither Load nor Save touches the stored
 * record.
 */
#include "foundation/Settings.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "foundation/Game.h"
#include "foundation/KLocalization.h"
#include "foundation/Utils.h"
#include "foundation/shell/GameScript.h"

SettingsData& Settings::Initialize(const SettingsData& aSettingsData) {
    // Has to come before Load, which reads, and may save, with this flag. The editor stores plain
    // text.
    encrypt = !Application::IsEditor();
    // Load tests settingsData.loadSave, so the given record must be in place first.
    Store(aSettingsData);
    if (aSettingsData.loadSave) {
        Load();
        // The record is its own source here, so only the script's copy is refreshed, for instance
        // with the version that Save sets after New has stored its record.
        Store(settingsData);
    } else {
        New();
        // New has replaced the whole record, so the switch is turned off again for later calls of
        // Load and Save.
        settingsData.loadSave = false;
    }
    video.Initialize();
    if (Application::IsEditor()) {
        gameSpecifics.SetCheats(true);
        gameSpecifics.SetDebugMode(true);
        Log::Info("[Settings] Initialize(). isEditor! Set cheats/debug to true!");
    }
    video.SetVSync(video.VSync);
    video.SetFrameRate(video.FrameRate);
    // A restarted game sounds, shades and speaks as the options page shows it.
    audio.Apply();
    graphics.SetShadowSetting(graphics.Shadows);
    KLocalization::SetLanguage(gameSpecifics.Language);
    initialized = true;
    return settingsData;
}

void Settings::Store(const SettingsData& aSettingsData) {
    // Either copy may be passed in; the address tests skip assigning a record to itself.
    if (&aSettingsData != &settingsData) settingsData = aSettingsData;
    if (Game::script && &Game::script->settings != &aSettingsData) Game::script->settings = settingsData;
}

// True only when a stored record was taken over. False covers both disabled storage and a fresh
// start with defaults.
bool Settings::Load() {
    if (!settingsData.loadSave) {
        Log::Warning("[Settings] Load(). Loading and saving has been disabled.");
        return false;
    }
    SettingsData record = Utils::LoadJSON<SettingsData>(settingsFilename, encrypt);
    // Cleared whatever the stored text says, so a record cannot turn them on.
    record.gameSpecifics.DebugMode = false;
    record.gameSpecifics.Cheats = false;
    if (!Utils::lastJSONLoadFileExisted) {
        Log::Warning("[Settings] Load(). There was no UserData. First play. We're saving a new file.");
        Save(true);
        return false;
    }
    // Save writes the game's version, so "New" in a record that exists means that its content was
    // not read.
    if (record.version == "New") {
        Log::Warning(
            "[Settings] Load(). UserData was there but could not be loaded - it was either corrupt or "
            "tampered with. We're saving a new file.");
        // Must precede Save(true), which writes under the same name.
        Preferences::KeepDamagedText(settingsFilename);
        Save(true);
        return false;
    }
    if (record.version == Game::details.version) {
        Log::Warning("[Settings] Load(). UserData loaded!");
    } else if (Game::details.settingsOverwriteIfNew) {
        Log::Error("[Settings] Load(). Version didn't match up so we're saving a clean file!");
        Save(true);
        return false;
    } else {
        Log::Error(
            "[Settings] Load(). Version didn't match up, but we're loading and updating anyway. This "
            "means the game has been updated.");
    }
    // Repaired before Store, so that neither copy receives the unrepaired values.
    record.Repair();
    Store(record);
    return true;
}

SettingsData& Settings::New() {
    SettingsData record;
    if (Application::IsEditor()) {
        record.gameSpecifics.Cheats = true;
        record.gameSpecifics.DebugMode = true;
        Log::Info("[Settings] New(). isEditor! Set cheats/debug to true!");
    }
    Store(record);
    if (settingsData.gameSpecifics.Cheats) settingsData.gameSpecifics.SetCheats(true);
    return settingsData;
}

bool Settings::Save(bool aNewSave) {
    if (!settingsData.loadSave) {
        Log::Info("[Settings] Save(). No saving of SettingsData in editor.");
        return false;
    }
    // New replaces the switches too, so it runs before they are remembered below.
    if (aNewSave) New();
    const bool debugMode = gameSpecifics.DebugMode;
    const bool cheats = gameSpecifics.Cheats;
    settingsData.version = Game::details.version;
    gameSpecifics.DebugMode = false;
    gameSpecifics.Cheats = false;
    const bool saved = Utils::SaveJSON(settingsFilename, settingsData, encrypt);
    // Put back before the result is tested, so that a failed write does not end debug mode or
    // cheats for this run.
    gameSpecifics.SetDebugMode(debugMode);
    gameSpecifics.SetCheats(cheats);
    if (!saved) {
        Log::Error("[Settings] Save(). SettingsData could not be written; the stored one is kept.");
        return false;
    }
    Log::Info("[Settings] Save(). SettingsData saved!");
    return true;
}
