#include "app/GameLoop.h"

#include <chrono>
#include <thread>

#include "app/FramePacer.h"
#include "engine/base/Log.h"
#include "engine/input/EventPump.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// A frame that came later than this is counted as this long, so that a stall is not one giant step.
constexpr float longestFrame = 0.25f;

bool focused = true;
int frameRateCeiling = 0;

// The rate to pace to, or 0 for as fast as the machine draws.
int PacedRate() {
    const int setting = std::max(Screen::targetFrameRate, 0);
    if (frameRateCeiling <= 0) return setting;
    return setting == 0 ? frameRateCeiling : std::min(setting, frameRateCeiling);
}

}  // namespace

void SetFrameRateCeiling(int aFramesPerSecond) {
    frameRateCeiling = std::max(aFramesPerSecond, 0);
}

bool AnnounceWindowEvents(const WindowEvents& anEvents) {
    if (anEvents.focused) {
        focused = *anEvents.focused;
        Scene::AnnounceFocus(focused);
    }
    if (anEvents.minimised) {
        Scene::AnnounceBackground(*anEvents.minimised);
        if (*anEvents.minimised) Preferences::Flush();
    }
    return focused || Application::runInBackground;
}

int RunGameLoop(std::shared_ptr<const SceneLoad> aFirstScene) {
    EventPump pump;
    FramePacer pacer(Clock::now());
    while (!Application::QuitRequested()) {
        const FramePacer::Step step = pacer.Begin(Clock::now(), PacedRate());
        if (step.due) Window::HoldNextPresentUntil(*step.due);
        const WindowEvents events =
            pump.Pump(Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
        if (events.quit) break;
        const bool runs = AnnounceWindowEvents(events);
        if (runs) Frame::Run(std::min(static_cast<float>(step.seconds), longestFrame));
        if (aFirstScene && aFirstScene->done) {
            if (!aFirstScene->error.empty()) {
                Log::Error(
                    "[Game] The game cannot start: {}; bake the content again, or give its folder with "
                    "--content-dir",
                    aFirstScene->error);
                Application::Quit(1);
            }
            aFirstScene = nullptr;
        }
        // A frame that showed nothing (a minimised window) still keeps to the rate.
        if (step.due) std::this_thread::sleep_until(*step.due);
        pacer.End(Clock::now());
    }
    Scene::AnnounceQuit();
    Preferences::Close();
    return Application::ExitCode();
}
