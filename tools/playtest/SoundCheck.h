#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What a listener would hear as a fault in one sound: nothing at all, the flat tops of a signal driven past
// full scale, or a click where it starts or stops on a step instead of from and to silence. A sound whose
// end flows back into its start is a seamless loop, and its edges are no clicks.
struct SoundFaults {
    bool silent = false;
    bool clipping = false;
    bool clickAtStart = false;
    bool clickAtEnd = false;

    bool Any() const { return silent || clipping || clickAtStart || clickAtEnd; }
    // "silent", "clipping", ... joined by commas.
    std::string Describe() const;
};

// Of interleaved 16-bit samples with `aChannels` channels.
SoundFaults CheckSound(std::span<const int16_t> someSamples, int aChannels);
