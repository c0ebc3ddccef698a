/*
 * Finds and routes the source on creation, then picks and perhaps plays a clip at start.
 */
#include "foundation/audio/RandomAudioClip.h"

#include "engine/math/Random.h"
#include "foundation/Audio.h"

void RandomAudioClip::OnCreate() {
    audioSource = Object().Get<AudioSource>();
    defaultMixer = Resources::Load<AudioMixer>(Audio::mixerPath);
    defaultMixerGroup = defaultMixer ? defaultMixer->Find("SFX") : nullptr;
    if (audioSource) audioSource->group = defaultMixerGroup;
}

void RandomAudioClip::OnStart() {
    if (audioClips.empty() || !audioSource) return;
    // The list is not empty here, so the upper bound is at least 0.
    const Asset<AudioClip>& clip = audioClips[Random::Int(0, static_cast<int>(audioClips.size()) - 1)];
    audioSource->clip = clip;
    if (!audioSource->playOnEnable || !clip) return;
    // Due slightly later than the component's own end, whose OnDestroy takes the source along. The
    // entry then finds an empty handle.
    Audio::RemoveAfter(audioSource, clip->length + 0.01f);
    CallAfter(clip->length, "End", [this] { Destroy(); });
    audioSource->Play();
}

void RandomAudioClip::OnDestroy() {
    if (audioSource) audioSource->Destroy();
}
