#pragma once

#include "engine/base/Fields.h"

// The player's sound options. Read the fields; write through the setters, which also reach the mixer. Mute is
// on exactly when both Music and SoundEffects are off.
struct AudioGameData {
    bool Mute = false;
    bool Music = true;
    float MusicVolume = 1.0f;
    bool SoundEffects = true;
    float SoundEffectsVolume = 1.0f;
    FIELDS(AudioGameData, Mute, Music, MusicVolume, SoundEffects, SoundEffectsVolume)

    void SetMute(bool aMute);
    void SetMusic(bool anOn);
    void SetSoundEffects(bool anOn);
    void SetMusicVolume(float aVolume);
    void SetSoundEffectsVolume(float aVolume);

    // Brings the mixer in line with the fields without changing any.
    void Apply() const;
};
