/*
 * Holds the state of the run and moves it through start, pause and resume. Initialize takes the
 * records over from the start object and may then correct the platform; Start opens the screen
 * that the state names. Pause and UnPause touch the same things in the same order: time scale,
 * music, effects, the horse motor and the paused flag.
 */
#include "foundation/Game.h"

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "foundation/shell/GameScript.h"
#include "interface/Interface.h"
#include "vehicles/Vehicles.h"

namespace {

// Writes only currentPlatform and isMobile; the other platform fields keep what the scene set.
// WebGL counts as not mobile, whatever device the browser runs on.
void DerivePlatform(GamePlatformData& aPlatform) {
    using Platforms = Application::Platforms;
    using Supported = GamePlatformData::SupportedPlatforms;
    switch (Application::Platform()) {
        case Platforms::MacEditor:
        case Platforms::MacPlayer:
        case Platforms::WindowsEditor:
        case Platforms::WindowsPlayer:
        case Platforms::LinuxPlayer:
            aPlatform.currentPlatform = Supported::Standalone;
            aPlatform.isMobile = false;
            break;
        case Platforms::IPhonePlayer:
            aPlatform.currentPlatform = Supported::iOS;
            aPlatform.isMobile = true;
            break;
        case Platforms::AndroidPlayer:
            aPlatform.currentPlatform = Supported::Android;
            aPlatform.isMobile = true;
            break;
        case Platforms::WebGLPlayer:
            aPlatform.currentPlatform = Supported::WebGL;
            aPlatform.isMobile = false;
            break;
        default:  // the Linux editor among them, as the platform table has no row for it
            aPlatform.currentPlatform = Supported::Unknown;
            aPlatform.isMobile = false;
    }
}

}  // namespace

void Game::Initialize(GameScript& aGameScript) {
    Log::Info("[Game] Initialize()");
    Store(aGameScript);
    // Must follow Store, which overwrites the whole platform record. With autoDetect set, a scene
    // value of Standalone becomes Android and mobile on an Android device; without it the scene's
    // value stands.
    if (platform.autoDetect) DerivePlatform(platform);
    initialized = true;
}

void Game::Store(GameScript& aGameScript) {
    details = aGameScript.details;
    platform = aGameScript.platform;
    state = aGameScript.state;
    palette = aGameScript.palette;
    helpers = aGameScript.helpers;
    parentObject = aGameScript.Object();
    script = aGameScript;
}

void Game::Start() {
    Log::Info("[Game] Start(). Starting game...");
    // The state stays Loading if opening the screen throws; the exception then reaches
    // GameScript::OnStart, which ends the run.
    state.currentState = GameStateData::States::Loading;
    if (state.currentScene == GameStateData::Scenes::Challenge) {
        Log::Info("[Game] Start(). Starting Challenge 'scene'.");
        // Reads the player's progress, so User::Initialize has to run before this, as
        // GameScript::StartGame arranges.
        Challenges::Create(User::progress.challenge);
    } else if (state.currentScene == GameStateData::Scenes::Preloader) {
        Log::Info("[Game] Start(). Starting Preloader 'scene'.");
        Interface::ShowPreloader();
    }
    state.currentState = GameStateData::States::Gaming;
}

void Game::Pause() {
    Log::Info("[Game] Pause(). Pausing game.");
    Time::SetScale(0.0f);
    // Only a channel that is switched on in the settings is muted.
    if (Settings::audio.Music) Audio::MuteMusic(true);
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(true);
    Vehicles::SetHorseMotor(false);
    state.paused = true;
}

void Game::UnPause() {
    Log::Info("[Game] UnPause(). UnPausing game.");
    // The scale becomes 1 whatever it was before Pause.
    Time::SetScale(1.0f);
    // The setting is read anew here, so music that was switched off during the pause is not
    // unmuted.
    if (Settings::audio.Music) Audio::MuteMusic(false);
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(false);
    Vehicles::SetHorseMotor(true);
    state.paused = false;
}

void Game::Quit() {
    Log::Info("[Game] Quit(). Quitting game.");
}

void Game::Reset() {
    Log::Info("[Game] Reset(). Resetting game.");
}

void Game::Destroy() {
    Log::Info("[Game] Destroy(). Desrtoying game.");
}
