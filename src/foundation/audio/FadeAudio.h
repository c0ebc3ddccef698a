#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/Audio.h"

// Fades one source on the audio holder, in real time so that it goes on in a pause. An Out fade removes the
// source at its end; the component removes itself once the target is reached.
class FadeAudio final : public Behaviour {
public:
    void Initialize(Handle<AudioSource> anAudioSource, Audio::FadeTypes aFadeType, float aDuration,
                    float aTargetVolume);

    Handle<AudioSource> audioSource;
    Audio::FadeTypes fadeType = Audio::FadeTypes::Out;
    float duration = 0.0f;  // seconds so far
    float sourceDuration = 0.0f;
    float sourceVolume = 0.0f;
    float targetVolume = 0.0f;
    float deltaVolume = 0.0f;
    float currentVolume = 0.0f;

private:
    void OnFrame() override;
};
