#pragma once

#include <cstdint>
#include <string>

#include "bake/sounds/SoundRecipe.h"

namespace bake {

// The raw signals of the sound recipes. Noise comes from a generator of our own whose sequence is fixed by
// its seed on every platform, which the standard library's distributions do not promise.
class Random {
public:
    explicit Random(uint64_t aSeed) : state(aSeed) {}
    uint64_t Next();
    float Uniform();  // -1 to 1
    float Share();    // 0 to 1

private:
    uint64_t state;
};

bool IsWaveform(const std::string& aName);
bool IsNoise(const std::string& aName);
bool IsFilterType(const std::string& aName);

// One layer's source before its filter and envelope, at about -1 to 1. Saw and square waves are
// band-limited at their steps, so high notes do not alias into whistles.
class Source {
public:
    Source(const SoundLayer& aLayer, uint64_t aSeed);
    float Next(float aHz);

private:
    float Tone(float aPhase, float aStep) const;
    float Noise();
    float Crackle();

    const SoundLayer& layer;
    Random random;
    double phase = 0.0;
    float pink[7]{};
    float brown = 0.0f;
    int clickLeft = 0, clickLength = 1;
    float clickLevel = 0.0f;
};

// A two-pole filter whose corner can move while it runs.
class Biquad {
public:
    Biquad(const std::string& aType, float aQ) : type(aType), q(aQ) {}
    void Tune(float aHz, float aSampleRate);
    float Process(float anInput);

private:
    std::string type;
    float q;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

}  // namespace bake
