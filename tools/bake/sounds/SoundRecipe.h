#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace bake {

// A filter on one layer, as docs/content/sounds.md describes it: "lowpass", "highpass" or "bandpass" at
// `hz`, sweeping to `toHz` over the layer's sounding time when that is given.
struct SoundFilter {
    std::string type = "lowpass";
    float hz = 1000.0f;
    std::optional<float> toHz;
    float q = 0.707f;

    FIELDS(SoundFilter, type, hz, toHz, q)
};

// One source in a sound: exactly one of `tone`, `noise` and `crackle` says what it is.
struct SoundLayer {
    std::optional<std::string> tone;   // "sine", "saw", "square", "triangle"
    std::optional<std::string> noise;  // "white", "pink", "brown"
    std::optional<bool> crackle;

    float hz = 440.0f;
    std::optional<float> toHz;                    // a glide, even in pitch, over the layer's sounding time
    std::vector<float> harmonics;                 // strengths of the overtones at 2, 3, 4 ... times hz
    std::optional<std::array<float, 2>> vibrato;  // rate in Hz, depth in semitones
    float rate = 20.0f;                           // crackle clicks a second
    float ms = 3.0f;                              // the length of one click

    float gain = 1.0f;
    std::optional<std::array<float, 3>> envelope;  // attack, hold, release in seconds
    std::optional<SoundFilter> filter;
    std::optional<std::array<float, 2>> tremolo;  // rate in Hz, depth 0..1
    float drive = 0.0f;                           // soft saturation; 0 leaves the layer clean
    float start = 0.0f;                           // seconds into the sound
    std::array<float, 2> repeat{1.0f, 0.0f};      // how many times it sounds, and seconds between them

    FIELDS(SoundLayer, tone, noise, crackle, hz, toHz, harmonics, vibrato, rate, ms, gain, envelope, filter,
           tremolo, drive, start, repeat)
};

struct SoundRecipe {
    float seconds = 1.0f;
    bool loop = false;
    float crossfade = 0.05f;  // a loop's seam, in seconds
    float peak = 0.8f;        // the loudest sample after normalising; at most 1
    int seed = 1;
    std::vector<SoundLayer> layers;

    FIELDS(SoundRecipe, seconds, loop, crossfade, peak, seed, layers)
};

constexpr int soundSampleRate = 44100;

// The finished sound as mono samples in -1..1. Raises an error that names the layer for a bad recipe.
std::vector<float> RenderSound(const SoundRecipe& aRecipe);

}  // namespace bake
