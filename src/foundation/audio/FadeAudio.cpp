/*
 * Moves a source's volume in a straight line from a start value to a target, then removes itself.
 */
#include "foundation/audio/FadeAudio.h"

#include <algorithm>

void FadeAudio::Initialize(Handle<AudioSource> anAudioSource, Audio::FadeTypes aFadeType, float aDuration,
                           float aTargetVolume) {
    audioSource = anAudioSource;
    fadeType = aFadeType;
    duration = 0.0f;
    sourceDuration = aDuration;
    sourceVolume = anAudioSource->Volume();
    targetVolume = sourceVolume;
    // An Out fade from 0.8 over 2 seconds has a delta of -0.8, so after half a second the volume
    // is 0.6. An In fade silences the source at once and climbs back to the volume it had.
    switch (aFadeType) {
        case Audio::FadeTypes::In:
            anAudioSource->SetVolume(0.0f);
            deltaVolume = sourceVolume;
            sourceVolume = 0.0f;
            break;
        case Audio::FadeTypes::Out:
            targetVolume = 0.0f;
            deltaVolume = -sourceVolume;
            break;
        case Audio::FadeTypes::To:
            targetVolume = aTargetVolume;
            deltaVolume = aTargetVolume - sourceVolume;
            break;
    }
    currentVolume = sourceVolume;
}

void FadeAudio::OnFrame() {
    if (!audioSource) {
        Destroy();
        return;
    }
    duration = std::min(duration + Time::UnscaledDelta(), sourceDuration);
    // A fade of no length is done at once.
    const float share = sourceDuration > 0.0f ? duration / sourceDuration : 1.0f;
    // The last step assigns the target itself, since a rounded sum might miss it and the
    // comparison below would never end the fade.
    currentVolume = share >= 1.0f ? targetVolume : sourceVolume + share * deltaVolume;
    audioSource->SetVolume(currentVolume);
    if (currentVolume != targetVolume) return;
    if (fadeType == Audio::FadeTypes::Out) audioSource->Destroy();
    Destroy();
}
