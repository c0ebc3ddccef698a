#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioWorld.h"
#include "engine/audio/SoundFile.h"

// One OpenAL source, lent to an AudioSource while that can be heard. A short clip is played from a buffer
// that is kept with the clip, and a long one is streamed from its file.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool IsFree() const { return !clip; }
    bool Serves(const AudioWorld::Heard& aHeard) const;

    void Begin(const AudioWorld::Heard& aHeard);
    void Follow(const AudioWorld::Heard& aHeard);

    // Cutting a sound off would click, so the first call only turns it down and the next frees the voice.
    void FadeOut();

    // Buffers made before this belong to a device that is gone.
    static void ForgetBuffers();

private:
    void End();
    void Feed(bool aLoop);

    unsigned name = 0;
    std::array<unsigned, 4> streamBuffers{};
    size_t buffersFed = 0;
    std::unique_ptr<SoundFile> stream;

    Handle<AudioSource> source;
    Asset<AudioClip> clip;
    unsigned take = 0;
};
