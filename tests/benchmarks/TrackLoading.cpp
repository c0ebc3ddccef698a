// What it costs to go from a challenge's creation to its vehicles standing on the grid: Track1's scene read
// and swapped in, its waypoints, start markers, scenery and pickups set up and the race's six cars spawned.
// It should stay under half a second, since the loading page shows nothing better to look at. Each run also
// reports the scene's object count, which must not grow from one load to the next.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Wiring.h"
#include "challenges/Challenges.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;
constexpr int frameLimit = 600;

// The data's race, against the vehicles that the data already has.
ChallengeData Race() {
    ChallengeData race = Challenges::GetChallengeData(1);
    race.aiVehicles = {"A7AI1", "A7AI2", "A7AI3", "A7AI1", "A7AI2"};
    race.aiCount = 5;
    return race;
}

void LoadTrack1(benchmark::State& aState) {
    const ChallengeData race = Race();
    for (auto _ : aState) {
        Challenges::Create(race);
        int frames = 0;
        while (!Challenges::currentTrackData && frames++ < frameLimit) Frame::Run(frameTime);
        if (!Challenges::currentTrackData) aState.SkipWithError("the track never stood");
    }
    aState.counters["objects"] = Scene::ObjectCount();
    if (Faults::Count() > 0) aState.SkipWithError("the engine counted errors");
}

}  // namespace

int main(int aCount, char** anArguments) {
    benchmark::Initialize(&aCount, anArguments);
    Application::SetDataFolder(std::filesystem::temp_directory_path() / "gristmoor-track-loading");
    InstallGame(GRISTMOOR_CONTENT);
    // The three files without the store's check that every section of the game is there.
    TextLoader::LoadText(ReadFile(std::filesystem::path(GRISTMOOR_CONTENT) / "Data/VehicleData.txt"),
                         Data::vehicles);
    TextLoader::LoadText(ReadFile(std::filesystem::path(GRISTMOOR_CONTENT) / "Data/SharedData.txt"),
                         Data::shared);
    Dictionary challengeFile;
    TextLoader::LoadText(ReadFile(std::filesystem::path(GRISTMOOR_CONTENT) / "Data/ChallengeData.txt"),
                         challengeFile);
    for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) Data::challenges.Set(key, entry);
    User::New();
    benchmark::RegisterBenchmark("Track1/Load", LoadTrack1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
