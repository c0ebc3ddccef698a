#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

class AudioPositionScript;

// Plays sounds by name: an effect N is the clip "Audio/SFX/N_SFX" and a piece of music "Audio/Music/N_MSC".
// Playing gives the new source, or none when the clip is missing or its sound is switched off. `aLoop` is 0
// for once, negative for ever, or a number of times. Stopping and asking take the name without its folder,
// and see only the sources on the holder, not the positional ones on other objects.
class Audio {
public:
    enum class FadeTypes { In, Out, To };
    using Source = Handle<AudioSource>;
    using Sources = std::vector<Source>;

    static constexpr std::string_view mixerPath = "Audio/Mixer/MasterMixer";
    static constexpr float defaultMinDistance = 50.0f;
    static constexpr float defaultMaxDistance = 125.0f;

    static void Initialize();
    // Removes the sources whose time is up; the holder also does so every frame.
    static void Update();
    static void RemoveAfter(Source aSource, float aRealSeconds);
    static constexpr float mutedDecibels = -80.0f;

    // Where the listener is.
    static void SetTarget(Handle<SceneObject> aTarget);
    static void SetTransform(Handle<SceneObject> aPositionTransform, Handle<SceneObject> aRotationTransform);

    // Volumes are linear, from 0 to 1. One that is set while its group is muted waits for the unmuting.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float dB);
    static void MusicVolume(float aVolume);
    static void SFXVolume(float aVolume);
    static void SFX3DVolume(float aVolume);

    static void MuteSFX(bool aState);
    static void MuteSFX3D(bool aState);
    static void MuteMusic(bool aState);
    static void MuteAll(bool aState);

    static void PauseSFX(bool aState);
    static void PauseMusic(bool aState);
    static void PauseAll(bool aState);

    static Source PlaySFX(std::string_view aSFXName, float aVolume = 1.0f, int aLoop = 0);
    static Source PlaySFX(const Asset<AudioClip>& anAudioClip, float aVolume = 1.0f, int aLoop = 0);
    // Does not start a piece that is already playing.
    static Source PlayMusic(std::string_view aMusicName, float aVolume = 1.0f, int aLoop = -1);

    // On the object. Only a negative `aLoop` repeats.
    static Source PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject);
    static Source PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject,
                            float aMaxDistance);
    static Source PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject, float aVolume,
                            int aLoop, float aMinDistance, float aMaxDistance);
    // A source on the object for the caller to keep and play. Any `aLoop` but 0 repeats.
    static Source GetSFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject,
                           float aMaxDistance = defaultMaxDistance);
    static Source GetSFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject, float aVolume,
                           int aLoop, float aMinDistance, float aMaxDistance);

    static void StopSFX(std::string_view aSFXName);
    static void StopMusic(std::string_view aMusicName);
    static void StopAllSFX();
    static void StopAllMusic();
    static void StopAll();

    static bool IsPlaying(std::string_view aClipName);
    // By the clip's whole name, with its suffix.
    static Sources FindAudioSource(std::string_view aClipName);
    static Sources GetAllMusicAudioSources();
    static Sources GetAllSFXAudioSources();

    // In real time. Out removes the source at the end; only To uses the target volume.
    static void FadeAudio(const Sources& anAudioSourceList, FadeTypes aFadeType, float aDuration,
                          float aTargetVolume);
    static void FadeAudio(Source anAudioSource, FadeTypes aFadeType = FadeTypes::Out, float aDuration = 0.5f,
                          float aTargetVolume = 1.0f);
    static void FadeAudio(std::string_view aClipName, FadeTypes aFadeType = FadeTypes::Out,
                          float aDuration = 0.5f, float aTargetVolume = 1.0f);
    static void FadeAllMusic(FadeTypes aFadeType, float aDuration, float aTargetVolume);
    static void FadeAllSFX(FadeTypes aFadeType, float aDuration, float aTargetVolume);
    static void FadeAll(FadeTypes aFadeType, float aDuration, float aTargetVolume);

    static inline Handle<SceneObject> audio;  // the holder
    static inline Handle<AudioListener> listener;
    static inline Handle<AudioPositionScript> audioPositionScript;
    static inline Asset<AudioMixer> defaultMixer;
    static inline Asset<AudioGroup> sfxGroup;
    static inline Asset<AudioGroup> sfx3DGroup;
    static inline Asset<AudioGroup> musicGroup;
    static inline bool allMuted = false;
    static inline bool sfxMuted = false;
    static inline bool sfx3DMuted = false;
    static inline bool musicMuted = false;
    static inline float storedSFXVolume = 0.0f;  // decibels, kept while the group is muted
    static inline float storedSFX3DVolume = 0.0f;
    static inline float storedMusicVolume = 0.0f;
    static inline bool log = false;
    static inline bool debugNoAudio = false;
};

// Plays a source with a pitch of 1 less a random number between the bounds.
namespace AudioSourceExtensions {

void PlayVariance(Handle<AudioSource> anAudioSource, float aMinVariance, float aMaxVariance);
void PlayVariance(Handle<AudioSource> anAudioSource, float aVariance);
void PlayVariance(Handle<AudioSource> anAudioSource, const std::vector<float>& aVariances);

}  // namespace AudioSourceExtensions
