#include "challenges/tracks/TrackScript.h"

#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Game.h"
#include "interface/Interface.h"

namespace {

constexpr const char* garageScene = "Track0";

// Rather than leave the player on the loading page, says which file is missing and builds the garage again,
// which the loading had already taken down.
void BackToGarage(const std::string& anError) {
    Game::helpers.quickStartMenuScene = MenuScenes::ChallengeSelect;
    Challenges::selectedChallengeData = Challenges::GetChallengeData(ChallengeData::garageIndex);
    Interface::ShowLoading(0);
    Interface::ShowNotice("TRACK MISSING",
                          "This track cannot be loaded: " + anError + ". Bake the content again to play it.");
}

}  // namespace

Routine TrackScript::LoadTrack(std::string aSceneAsString) {
    const std::shared_ptr<const SceneLoad> load = Scene::Load(aSceneAsString);
    while (!load->done) {
        Log::Info("Loading a track. Progress: {}", load->progress);
        co_await NextFrame();
    }
    // The scene that was open stays, and nothing is built on it.
    if (!load->error.empty()) {
        Log::Error("[Tracks] LoadTrack(). Cannot load the track {}: {}", aSceneAsString, load->error);
        if (aSceneAsString != garageScene) BackToGarage(load->error);
        co_return;
    }
    Tracks::Build();
}

Routine TrackScript::SetupTrackIntro() {
    Interface::Fade("TrackIntroOut");
    co_await EndOfFrame();
    Tracks::SetupTrackIntro();
}
