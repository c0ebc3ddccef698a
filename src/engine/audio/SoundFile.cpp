/*
 * Wraps a libsndfile handle and delivers interleaved 16-bit samples from the current position,
 * which Read advances and Seek sets.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/base/Error.h"

SoundFile::SoundFile(const std::filesystem::path& aPath) {
    SF_INFO info{};
    file = sf_open(aPath.c_str(), SFM_READ, &info);
    if (!file) Raise("{}: {}", aPath.string(), sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        // The destructor does not run when a constructor throws, so the handle is closed by hand.
        sf_close(file);
        Raise("{}: expected a whole sound of one or two channels", aPath.string());
    }
    frames = info.frames;
    channels = info.channels;
    sampleRate = info.samplerate;
}

SoundFile::~SoundFile() {
    sf_close(file);
}

void SoundFile::Seek(int64_t aFrame) {
    // Seeking to `frames` is allowed; the next Read is then empty.
    sf_seek(file, std::clamp<int64_t>(aFrame, 0, frames), SEEK_SET);
}

// By way of floats, because a lossy file overshoots and the library's own conversion would wrap around.
std::vector<int16_t> SoundFile::Read(int64_t aFrameCount) {
    std::vector<float> exact(aFrameCount * channels);
    // The library returns the frames it really read, so the list shrinks to those.
    exact.resize(sf_readf_float(file, exact.data(), aFrameCount) * channels);
    std::vector<int16_t> samples(exact.size());
    std::ranges::transform(exact, samples.begin(), [](float aSample) {
        // 1.2 is held at 1 and becomes 32767, and 0.5 becomes 16383.
        return static_cast<int16_t>(std::clamp(aSample, -1.0f, 1.0f) * 32767.0f);
    });
    return samples;
}
