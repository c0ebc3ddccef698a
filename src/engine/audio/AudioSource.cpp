/*
 * Keeps the playing state and clock of a source and enters it in AudioWorld's lists, from which
 * sounds are advanced and heard. No call here touches the device; voices notice changes by
 * comparing `take`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioWorld.h"
#include "engine/scene/SceneObject.h"

void AudioSource::Play() {
    if (!clip) return;
    // A loop started while the component is not running is remembered, and OnEnable then plays it.
    resumesOnEnable = !IsRunning() && loop;
    if (!IsRunning()) return;
    Seek(0.0f);
    SetState(State::Playing);
}

void AudioSource::Stop() {
    resumesOnEnable = false;
    playTime = 0.0;
    SetState(State::Stopped);
}

void AudioSource::Pause() {
    if (state == State::Playing) SetState(State::Paused);
}

void AudioSource::Resume() {
    if (state == State::Paused) SetState(State::Playing);
}

void AudioSource::Seek(float aSeconds) {
    playTime = clip ? Clamp(aSeconds, 0.0f, clip->length) : 0.0f;
    // A voice that holds the old take no longer serves this source, so it fades while another
    // begins at the new place.
    ++take;
}

float AudioSource::Volume() const {
    return Clamp01(volume);
}

void AudioSource::SetVolume(float aVolume) {
    volume = Clamp01(aVolume);
}

float AudioSource::HeardPitch() const {
    return pitch > 0.0f ? std::min(pitch, 4.0f) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnEnable || resumesOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Read before Stop and stored after it, because Stop clears both the state and the flag.
    const bool wasLooping = IsPlaying() && loop;
    Stop();
    resumesOnEnable = wasLooping;
}

void AudioSource::SetState(State aState) {
    if (state == aState) return;
    // The list holds plain pointers, so a source is in it exactly while its state is Playing.
    if (state == State::Playing) std::erase(AudioWorld::playing, this);
    if (aState == State::Playing) AudioWorld::playing.push_back(this);
    state = aState;
}

void AudioListener::OnEnable() {
    AudioWorld::listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioWorld::listeners, this);
}
