#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

// Gives its object's sound source one clip of the list, chosen at random, and routes it to the effects.
// When the source plays as its object starts, source and component go once the clip is over.
class RandomAudioClip final : public Behaviour {
public:
    std::vector<Asset<AudioClip>> audioClips;
    FIELDS(RandomAudioClip, audioClips)

    Handle<AudioSource> audioSource;
    Asset<AudioMixer> defaultMixer;
    Asset<AudioGroup> defaultMixerGroup;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};
