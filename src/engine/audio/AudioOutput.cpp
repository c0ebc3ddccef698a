/*
 * Owns the OpenAL device, its context and a pool of voices, and once a frame decides which sources
 * get a voice. Opening closes whatever was open, creates the context and then fills the pool.
 * Update asks AudioWorld for the audible sources, keeps the loudest, lets voices that already
 * serve one follow it, fades the rest and gives free voices to the newcomers. Without a context
 * Update does nothing.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/Voice.h"

namespace {

// Some voices stay free for the sounds that begin while others are still fading.
constexpr size_t mostHeard = AudioOutput::voiceCount - 8;

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<std::unique_ptr<Voice>> voices;
    std::vector<AudioWorld::Heard> heard;
};

// Allocated once and not destroyed at exit, so no voice calls OpenAL during static destruction.
Device& TheDevice() {
    static Device& device = *new Device;
    return device;
}

bool Start(ALCdevice* aDevice, const ALCint* anAttributes) {
    Device& output = TheDevice();
    output.device = aDevice;
    output.context = aDevice ? alcCreateContext(aDevice, anAttributes) : nullptr;
    // Covers both a missing device and a failed context; Close also releases a device that did
    // open.
    if (!output.context) {
        AudioOutput::Close();
        return false;
    }
    // Must come before the voices, whose constructors create OpenAL objects in the current
    // context.
    alcMakeContextCurrent(output.context);
    for (int i = 0; i < AudioOutput::voiceCount; ++i) output.voices.push_back(std::make_unique<Voice>());
    return true;
}

}  // namespace

bool AudioOutput::OpenDevice() {
    Close();
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start(alcOpenDevice(nullptr), attributes);
}

bool AudioOutput::OpenLoopback() {
    Close();
    constexpr ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     loopbackRate,
                                     0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> AudioOutput::Render(float aSeconds) {
    const int frames = RoundToInt(aSeconds * loopbackRate);
    // Two samples a frame: half a second is 22050 frames and 44100 floats.
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(TheDevice().device, samples.data(), frames);
    return samples;
}

void AudioOutput::Close() {
    Device& output = TheDevice();
    // Voices delete their OpenAL names, which needs the context still current, so they go before
    // it, and the context goes before the device.
    output.voices.clear();
    Voice::ForgetBuffers();
    if (output.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(output.context, nullptr));
    }
    if (output.device) alcCloseDevice(std::exchange(output.device, nullptr));
}

int AudioOutput::VoicesInUse() {
    return static_cast<int>(
        std::ranges::count_if(TheDevice().voices, [](const auto& aVoice) { return !aVoice->IsFree(); }));
}

void AudioOutput::Update() {
    Device& output = TheDevice();
    if (!output.context) return;
    std::vector<AudioWorld::Heard>& waiting = output.heard;
    AudioWorld::Listen(waiting);
    // Loudest first, so that the cut below drops the quietest and free voices go to the loudest
    // newcomers.
    std::ranges::sort(waiting, std::greater{}, &AudioWorld::Heard::gain);
    waiting.resize(std::min(waiting.size(), mostHeard));

    for (const auto& voice : output.voices) {
        if (voice->IsFree()) continue;
        const auto heard =
            std::ranges::find_if(waiting, [&](const auto& aHeard) { return voice->Serves(aHeard); });
        if (heard == waiting.end()) {
            voice->FadeOut();
        } else {
            voice->Follow(*heard);
            // What remains after this loop are the sources that have no voice yet.
            waiting.erase(heard);
        }
    }
    auto next = waiting.begin();
    for (const auto& voice : output.voices) {
        // A voice whose fade ended in the loop above can be reused at once. A source that finds
        // none free is tried again next frame.
        if (next != waiting.end() && voice->IsFree()) voice->Begin(*next++);
    }
}
