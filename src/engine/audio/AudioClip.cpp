/*
 * Describes a sound file as a clip; 96000 frames at a rate of 48000 give 2 seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"

Asset<AudioClip> AudioClip::Load(const ResourceFile& aFile) {
    const SoundFile file(aFile.path);
    const float length = static_cast<float>(file.frames) / static_cast<float>(file.sampleRate);
    return MakeAsset<AudioClip>(AudioClip{aFile.name, aFile.path, length, file.channels, file.sampleRate});
}
