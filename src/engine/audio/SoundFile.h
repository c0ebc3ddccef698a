#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct sf_private_tag;

// An open WAV or Ogg file of one or two channels.
class SoundFile {
public:
    // Raises an error that names the file.
    explicit SoundFile(const std::filesystem::path& aPath);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    void Seek(int64_t aFrame);

    // Up to that many frames with their channels interleaved; fewer at the end.
    std::vector<int16_t> Read(int64_t aFrameCount);

    int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;

private:
    sf_private_tag* file = nullptr;
};
