#include "playtest/SoundCheck.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int fullScale = 32767;
constexpr int silence = fullScale / 100;  // -40 dB: below this the loudest moment is not heard in a mix
constexpr int clipLevel = fullScale - 64;
constexpr int flatTop = 3;            // samples in a row at full scale: a clipped peak, not a passing one
constexpr int step = fullScale / 10;  // -20 dB: an edge this far from silence, or from the other end, clicks

int Magnitude(int16_t aSample) {
    return std::abs(static_cast<int>(aSample));
}

}  // namespace

std::string SoundFaults::Describe() const {
    std::string text;
    const auto add = [&text](bool aFault, const char* aName) {
        if (aFault) text += (text.empty() ? "" : ", ") + std::string(aName);
    };
    add(silent, "silent");
    add(clipping, "clipping");
    add(clickAtStart, "clicks where it starts");
    add(clickAtEnd, "clicks where it ends");
    return text;
}

SoundFaults CheckSound(std::span<const int16_t> someSamples, int aChannels) {
    SoundFaults faults;
    const size_t channels = static_cast<size_t>(std::max(aChannels, 1));
    const size_t frames = someSamples.size() / channels;
    if (frames == 0) {
        faults.silent = true;
        return faults;
    }
    int peak = 0;
    for (const int16_t sample : someSamples) peak = std::max(peak, Magnitude(sample));
    faults.silent = peak < silence;

    for (size_t channel = 0; channel < channels && !faults.clipping; ++channel) {
        int run = 0;
        for (size_t frame = 0; frame < frames; ++frame) {
            run = Magnitude(someSamples[frame * channels + channel]) >= clipLevel ? run + 1 : 0;
            if (run >= flatTop) {
                faults.clipping = true;
                break;
            }
        }
    }

    for (size_t channel = 0; channel < channels; ++channel) {
        const int first = someSamples[channel];
        const int last = someSamples[(frames - 1) * channels + channel];
        const bool seamless = std::abs(last - first) < step;
        if (!seamless && std::abs(first) >= step) faults.clickAtStart = true;
        if (!seamless && std::abs(last) >= step) faults.clickAtEnd = true;
    }
    return faults;
}
