/*
 * Drives the run from the start object's callbacks. OnCreate builds the foundation and sets
 * created; OnStart goes on only with that flag, loads the records, opens the first screen and sets
 * started, which OnFrame waits for. A standard exception in either step goes to FailStartUp, which
 * logs it and asks the application to quit.
 */
#include "foundation/shell/GameScript.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "foundation/TimeLord.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "foundation/developer/Cheats.h"
#include "foundation/developer/FPSCounter.h"
#include "foundation/kInput.h"
#include "interface/branding/Branding.h"

void GameScript::OnCreate() {
    if (initialized) return;
    Object().SurviveSceneLoads();
    try {
        CreateFoundation();
        initialized = true;
        created = true;
    } catch (const std::exception& error) {
        FailStartUp(error);
    }
}

void GameScript::CreateFoundation() {
    Game::Initialize(*this);
    Data::Initialize();
    Audio::Initialize();
    Branding::Initialize(branding);
    TimeLord::Initialize();
    kInput::Initialize();
    if (!Application::IsEditor()) Utils::ShowSystemInfo();
}

void GameScript::OnStart() {
    if (!created) return;  // a second start object, or a start that failed
    try {
        StartGame();
        started = true;
    } catch (const std::exception& error) {
        FailStartUp(error);
    }
}

void GameScript::StartGame() {
    // The scene's values go in and the live records come back. The order counts: the two switches
    // below are read from the loaded settings, and Game::Start may need the player's progress.
    settings = Settings::Initialize(settings);
    user = User::Initialize(user);
    if (Settings::gameSpecifics.Cheats) Cheats::Initialize();
    if (Settings::gameSpecifics.DebugMode) Debugs::Initialize();
    FPSCounter::Initialize();
    Application::runInBackground = true;
    Game::Start();
}

// One line that says what stopped the game; the data store's messages name the file and the remedy.
void GameScript::FailStartUp(const std::exception& anError) {
    // After a failed creation OnStart finds created false and returns. After a failed start,
    // started was never set, so any frame that still comes does nothing.
    created = false;
    Log::Error("[GameScript] The game cannot start: {}", anError.what());
    Application::Quit(failureStatus);
}

void GameScript::OnFrame() {
    if (!started) return;
    if (Settings::gameSpecifics.Cheats) Cheats::Update();
    if (Settings::gameSpecifics.DebugMode) Debugs::Update();
    Audio::Update();
    FPSCounter::Update();
}

void GameScript::OnFocusChanged(bool aFocused) {
    Log::Warning("[GameScript] OnApplicationFocus(). Focus was {}", aFocused ? "True" : "False");
    if (!aFocused) return;
    Log::Warning("[GameScript] OnApplicationFocus() Checking resolution for workaround");
    const std::string resolution = VideoData::CurrentResolution();
    // Focus can change before StartGame has loaded the settings, hence the first test.
    if (Settings::initialized && resolution != Settings::video.ScreenResolution) {
        Log::Warning("[GameScript] OnApplicationFocus() Resetting resolution!");
        // Applies the stored text again: with "1920x1080" stored and the screen at 1280x720, the
        // screen is asked for 1920 by 1080.
        Settings::video.SetScreenResolution(Settings::video.ScreenResolution);
    }
}
