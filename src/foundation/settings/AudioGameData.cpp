/*
 * Keeps the sound options and the mixer in step: a setter writes its field and passes the value on
 * to Audio. The two group switches also work out Mute again and copy it to Audio::allMuted.
 */
#include "foundation/settings/AudioGameData.h"

#include "foundation/Audio.h"

// Overwrites both switches, so unmuting turns music and effects on even if one was off before.
void AudioGameData::SetMute(bool aMute) {
    Mute = aMute;
    Music = !aMute;
    SoundEffects = !aMute;
    Audio::MuteAll(aMute);
}

void AudioGameData::SetMusic(bool anOn) {
    Music = anOn;
    Mute = !Music && !SoundEffects;
    Audio::MuteMusic(!Music);
    Audio::allMuted = Mute;
}

void AudioGameData::SetSoundEffects(bool anOn) {
    SoundEffects = anOn;
    Mute = !Music && !SoundEffects;
    Audio::MuteSFX(!SoundEffects);
    Audio::MuteSFX3D(!SoundEffects);
    Audio::allMuted = Mute;
}

void AudioGameData::SetMusicVolume(float aVolume) {
    MusicVolume = aVolume;
    Audio::MusicVolume(aVolume);
}

void AudioGameData::SetSoundEffectsVolume(float aVolume) {
    SoundEffectsVolume = aVolume;
    Audio::SFXVolume(aVolume);
    Audio::SFX3DVolume(aVolume);
}

void AudioGameData::Apply() const {
    // Volumes first: a muted group keeps its level for the unmuting.
    Audio::MusicVolume(MusicVolume);
    Audio::SFXVolume(SoundEffectsVolume);
    Audio::SFX3DVolume(SoundEffectsVolume);
    // Mute wins over a group's own switch, should stored fields disagree.
    Audio::MuteMusic(Mute || !Music);
    Audio::MuteSFX(Mute || !SoundEffects);
    Audio::MuteSFX3D(Mute || !SoundEffects);
    Audio::allMuted = Mute;
}
