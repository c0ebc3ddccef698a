#include "engine/platform/PlatformModule.h"

#include <utility>

#include "engine/platform/MainThread.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

void InstallPlatform() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    Frame::Attach(Frame::Stage::AfterPhysics, MainThread::RunPending);
    // A phone may end a program in the background without a word, so the records go out as it leaves.
    Scene::WhenBackgroundChanges([](bool anInBackground) {
        if (anInBackground) Preferences::Flush();
    });
}
