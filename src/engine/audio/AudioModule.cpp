/*
 * Hooks audio into the frame loop: source clocks advance in the input stage by unscaled time, and
 * voices are matched to sources after the late hooks.
 */
#include "engine/audio/AudioModule.h"

#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

void InstallAudio() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<AudioSource, AudioListener>();
    Frame::Attach(Frame::Stage::Input, [] { AudioWorld::Advance(Time::UnscaledDelta()); });
    Frame::Attach(Frame::Stage::AfterLateHooks, AudioOutput::Update);
}
