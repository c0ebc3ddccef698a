/*
 * Produces the raw signal of a layer one sample per call, along with the filter that shapes it. A
 * Source yields noise, crackle or a tone, and the random kinds draw from its own seeded generator,
 * so the same layer, seed and calls repeat exactly. Both Source and Biquad carry state from sample
 * to sample, so calls must come in playing order.
 */
#include "bake/sounds/SoundSources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths a waveform's jump where the phase wraps, over one sample either side.
float PolyBlep(float aPhase, float aStep) {
    // Just after the wrap the correction runs from -1 to 0, just before it from 0 to 1. Taken off
    // a saw, which jumps from 1 to -1, it brings both sides to 0 at the jump.
    if (aPhase < aStep) {
        const float t = aPhase / aStep;
        return t + t - t * t - 1.0f;
    }
    if (aPhase > 1.0f - aStep) {
        const float t = (aPhase - 1.0f) / aStep;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float aPhase) {
    return aPhase - std::floor(aPhase);
}

}  // namespace

uint64_t Random::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Share() {
    // The top 24 bits fit a float exactly, so the result can be 0 but not 1.
    return float(Next() >> 40) / float(1 << 24);
}
float Random::Uniform() {
    return Share() * 2.0f - 1.0f;
}

bool IsWaveform(const std::string& aName) {
    // Tone takes a name it does not recognise for a square wave, so a new waveform has to be added
    // in both places.
    return aName == "sine" || aName == "saw" || aName == "square" || aName == "triangle";
}
bool IsNoise(const std::string& aName) {
    return aName == "white" || aName == "pink" || aName == "brown";
}
bool IsFilterType(const std::string& aName) {
    return aName == "lowpass" || aName == "highpass" || aName == "bandpass";
}

// Holds the layer by reference, so the layer must outlive the source.
Source::Source(const SoundLayer& aLayer, uint64_t aSeed) : layer(aLayer), random(aSeed) {}

float Source::Next(float aHz) {
    if (layer.noise) return Noise();
    if (layer.crackle) return Crackle();
    const float step = aHz / float(soundSampleRate);
    float x = Tone(float(phase), step);
    for (size_t k = 0; k < layer.harmonics.size(); ++k) {
        const float multiple = float(k + 2);
        // Leaves out overtones too near half the sample rate, which would alias. At 5000 Hz, those
        // at 10000 and 15000 stay and 20000 goes, the limit being 19845.
        if (multiple * step < 0.45f)
            x += layer.harmonics[k] * Tone(Wrap(float(phase) * multiple), step * multiple);
    }
    // Adding up steps keeps the wave unbroken while the pitch glides.
    phase += step;
    phase -= std::floor(phase);
    return x;
}

float Source::Tone(float aPhase, float aStep) const {
    const std::string& wave = *layer.tone;
    if (wave == "sine") return std::sin(twoPi * aPhase);
    if (wave == "triangle") return 4.0f * std::abs(aPhase - 0.5f) - 1.0f;
    if (wave == "saw") return 2.0f * aPhase - 1.0f - PolyBlep(aPhase, aStep);
    const float square = aPhase < 0.5f ? 1.0f : -1.0f;
    return square + PolyBlep(aPhase, aStep) - PolyBlep(Wrap(aPhase + 0.5f), aStep);
}

float Source::Noise() {
    const float white = random.Uniform();
    if (*layer.noise == "white") return white;
    if (*layer.noise == "brown") {
        brown = (brown + 0.02f * white) / 1.02f;
        return brown * 3.5f;
    }
    // Pink: a sum of leaky integrators at spread corners, falling 3 dB an octave.
    pink[0] = 0.99886f * pink[0] + white * 0.0555179f;
    pink[1] = 0.99332f * pink[1] + white * 0.0750759f;
    pink[2] = 0.96900f * pink[2] + white * 0.1538520f;
    pink[3] = 0.86650f * pink[3] + white * 0.3104856f;
    pink[4] = 0.55000f * pink[4] + white * 0.5329522f;
    pink[5] = -0.7616f * pink[5] - white * 0.0168980f;
    const float sum = pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + white * 0.5362f;
    pink[6] = white * 0.115926f;
    return sum * 0.11f;
}

// Clicks at random moments, `rate` a second on average, each a burst of noise that dies away.
float Source::Crackle() {
    if (clickLeft == 0) {
        if (random.Share() >= layer.rate / float(soundSampleRate)) return 0.0f;
        // 3 ms make 132 samples. The minimum of one keeps the division below defined.
        clickLength = std::max(1, int(layer.ms * 0.001f * float(soundSampleRate)));
        clickLeft = clickLength;
        clickLevel = 0.3f + 0.7f * random.Share();
    }
    const float left = float(clickLeft--) / float(clickLength);
    return clickLevel * left * left * random.Uniform();
}

void Biquad::Tune(float aHz, float aSampleRate) {
    // Keeps the corner under half the sample rate; the floor on q below keeps alpha finite when q
    // is 0.
    const float hz = std::clamp(aHz, 10.0f, 0.45f * aSampleRate);
    const float w = twoPi * hz / aSampleRate;
    const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    const float c = std::cos(w);
    float n0, n1, n2;
    if (type == "lowpass") {
        n0 = (1.0f - c) / 2.0f, n1 = 1.0f - c, n2 = n0;
    } else if (type == "highpass") {
        n0 = (1.0f + c) / 2.0f, n1 = -(1.0f + c), n2 = n0;
    } else {  // bandpass with a peak of 1
        n0 = alpha, n1 = 0.0f, n2 = -alpha;
    }
    const float d0 = 1.0f + alpha;
    b0 = n0 / d0, b1 = n1 / d0, b2 = n2 / d0;
    a1 = -2.0f * c / d0, a2 = (1.0f - alpha) / d0;
}

float Biquad::Process(float anInput) {
    // Before the first Tune the coefficients pass the input through unchanged. Tune leaves the
    // four remembered samples alone, so the corner can move without restarting the filter.
    const float y = b0 * anInput + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = anInput, y2 = y1, y1 = y;
    return y;
}

}  // namespace bake
