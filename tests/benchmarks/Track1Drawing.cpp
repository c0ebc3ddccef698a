// How fast the software rasteriser draws the desert track with a field of eight cars, at 1280×720, on the
// lowest settings (no shadows, one lamp, no smoothing) and on the engine's defaults (hard and soft shadows,
// four lamps, smoothing). The frames go to an offscreen target and are never read back. Each frame looks from
// behind the leading car at one of four places round the lap, with the other seven strung out ahead of it as
// in a race. Another track can be drawn the same way by giving its scene's name, such as "Track7", after
// the benchmark's own flags.
#include <benchmark/benchmark.h>

#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace {

constexpr int cars = 8;
constexpr int waypointsPerPlace = 48;  // the four places lie this far apart
constexpr float frameTime = 1.0f / 60.0f;
constexpr Vector3 chaseOffset{0.0f, 2.6f, -7.5f};

struct Settings {
    Quality::Shadows shadows;
    int pixelLights;
    bool antiAliasing;
    std::string track;
};

Handle<SceneObject> Place(const std::string& anAddress) {
    const auto file = Resources::Load<SceneFile>(anAddress);
    if (!file || file->Roots().empty()) Raise("there is no scene file \"{}\"", anAddress);
    return file->Roots().front()->Instantiate();
}

SceneObject& Waypoint(int aNumber) {
    const Handle<SceneObject> waypoints = Scene::Find("Waypoints");
    if (!waypoints) Raise("the track has no waypoints");
    const int count = waypoints->ChildCount();
    return *waypoints->Child(((aNumber - 1) % count + count) % count);
}

// The field at one place: the camera's car last, the others ahead of it in pairs, ten units apart.
void Stage(int aPlace, const std::vector<Handle<SceneObject>>& aCars, Camera& aCamera) {
    const int first = 1 + aPlace * waypointsPerPlace;
    for (int i = 0; i < cars; ++i) {
        const SceneObject& from = Waypoint(first + i);
        const SceneObject& to = Waypoint(first + i + 1);
        const Quaternion heading = Quaternion::Look((to.Position() - from.Position()).WithY(0.0f));
        const float across = (i % 2 ? 0.25f : -0.25f) * from.LocalScale().x;
        aCars[cars - 1 - i]->SetPose(from.Position() + heading * Vector3{across, -0.95f, 0.0f}, heading);
    }
    const SceneObject& car = *aCars[cars - 1];
    aCamera.Object().SetPose(car.Position() + car.Rotation() * chaseOffset,
                             car.Rotation() * Quaternion::Euler(8.0f, 0.0f, 0.0f));
}

void DrawTrack(benchmark::State& aState, Settings aSettings) {
    Quality::shadows = aSettings.shadows;
    Quality::pixelLightCount = aSettings.pixelLights;
    Quality::antiAliasing = aSettings.antiAliasing;

    Place("Scenes/" + aSettings.track);
    std::vector<Handle<SceneObject>> field;
    for (int i = 0; i < cars; ++i) field.push_back(Place("Prefabs/Vehicles/Cars/A7_Prefab"));
    const Handle<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->farPlane = 3000.0f;

    int frame = 0;
    long triangles = 0;
    for (auto _ : aState) {
        Stage(frame++ / 8 % 4, field, *camera);
        Frame::Run(frameTime);
        Graphics::DrawFrame();
        Graphics::Finish();
        triangles += Graphics::Statistics().triangles;
    }
    aState.counters["fps"] =
        benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
    aState.counters["triangles"] = static_cast<double>(triangles) / static_cast<double>(aState.iterations());
    if (Faults::Count() > 0) aState.SkipWithError("the engine counted errors");
    Scene::Clear();
}

}  // namespace

int main(int aCount, char** anArguments) {
    benchmark::Initialize(&aCount, anArguments);
    Engine::Install(GRISTMOOR_CONTENT);
    // One context for every run, since the meshes that the first run sends to it stay cached.
    Screen::SetResolution(1280, 720, false);
    Window::OpenOffscreen();
    Graphics::drawsEveryFrame = false;
    const std::string track = aCount > 1 ? anArguments[1] : "Track1";
    benchmark::RegisterBenchmark((track + "/Lowest").c_str(), DrawTrack,
                                 Settings{Quality::Shadows::Off, 1, false, track})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(4.0);
    benchmark::RegisterBenchmark((track + "/Defaults").c_str(), DrawTrack,
                                 Settings{Quality::Shadows::HardAndSoft, 4, true, track})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(4.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
