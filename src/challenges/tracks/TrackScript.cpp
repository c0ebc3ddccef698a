#include "challenges/tracks/TrackScript.h"

#include "challenges/tracks/Tracks.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "interface/Interface.h"

Routine TrackScript::LoadTrack(std::string aSceneAsString) {
    const std::shared_ptr<const SceneLoad> load = Scene::Load(aSceneAsString);
    while (!load->done) {
        Log::Info("Loading a track. Progress: {}", load->progress);
        co_await NextFrame();
    }
    // The scene that was open stays, and nothing is built on it.
    if (!load->error.empty()) {
        Log::Error("[Tracks] LoadTrack(). Cannot load the track {}: {}", aSceneAsString, load->error);
        co_return;
    }
    Tracks::Build();
}

Routine TrackScript::SetupTrackIntro() {
    Interface::Fade("TrackIntroOut");
    co_await EndOfFrame();
    Tracks::SetupTrackIntro();
}
