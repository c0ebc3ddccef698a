#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

// Plays one clip. Its fields may be changed while it plays. Playing follows the engine's real-time clock, so
// it ignores the time scale and is the same without a sound device. Deactivation stops it; a loop that was
// playing starts again on reactivation.
class AudioSource final : public Component {
public:
    // From the start, also when it is already playing.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }

    // Seconds into the clip.
    float PlayTime() const { return static_cast<float>(playTime); }
    void Seek(float aSeconds);

    // Clamped to 0..1, also when a scene file gives more.
    float Volume() const;
    void SetVolume(float aVolume);

    float HeardPitch() const;  // within 0..4

    Asset<AudioClip> clip;
    Asset<AudioGroup> group;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    // A positional source is at full volume within the first distance and fades linearly to nothing at the
    // second. They may be 0 or equal.
    bool positional = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

private:
    friend class AudioWorld;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void SetState(State aState);

    float volume = 1.0f;
    FIELDS(AudioSource, clip, group, volume, pitch, loop, mute, playOnEnable, positional, minDistance,
           maxDistance)

    State state = State::Stopped;
    double playTime = 0.0;
    unsigned take = 0;  // rises whenever playing jumps, so that its voice starts afresh
    bool resumesOnEnable = false;
};

// Where positional sources are heard from. Of several, the one enabled last holds.
class AudioListener final : public Component {
public:
    static inline float masterVolume = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};
