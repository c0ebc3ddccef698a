#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Resources.h"

// A sound file. Loading reads only its length; the samples are read when it is first heard, and a long
// clip is streamed.
struct AudioClip {
    static constexpr std::array extensions{".wav", ".ogg"};
    static Asset<AudioClip> Load(const ResourceFile& aFile);

    std::string name;  // of the file, without folder and extension
    std::filesystem::path file;
    float length = 0.0f;  // seconds
    int channels = 1;
    int sampleRate = 0;

    mutable std::shared_ptr<void> outputData;
};
