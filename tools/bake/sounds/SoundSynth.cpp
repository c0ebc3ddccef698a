#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sounds/SoundRecipe.h"
#include "bake/sounds/SoundSources.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr float sampleRate = soundSampleRate;
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// How long a layer sounds from each of its starts: its envelope, or the rest of the sound.
float SoundingTime(const SoundLayer& aLayer, float aTotal) {
    if (!aLayer.envelope) return std::max(aTotal - aLayer.start, 1e-3f);
    const auto& e = *aLayer.envelope;
    return std::max(e[0] + e[1] + e[2], 1e-3f);
}

// Attack rises in a straight line; release falls the way a struck thing does, most of the level going
// early, and reaches exactly 0 at its end.
float EnvelopeAt(const std::array<float, 3>& anEnvelope, float aTime) {
    const auto [attack, hold, release] = anEnvelope;
    if (aTime < attack) return aTime / attack;
    if (aTime < attack + hold) return 1.0f;
    if (aTime >= attack + hold + release || release <= 0.0f) return 0.0f;
    constexpr float steepness = 5.0f;
    const float x = (aTime - attack - hold) / release;
    return (std::exp(-steepness * x) - std::exp(-steepness)) / (1.0f - std::exp(-steepness));
}

// Even in pitch: halfway through, a glide from 100 to 400 Hz stands at 200.
float Glide(float aFrom, std::optional<float> aTo, float aShare) {
    if (!aTo) return aFrom;
    return aFrom * std::pow(*aTo / aFrom, std::clamp(aShare, 0.0f, 1.0f));
}

void CheckLayer(const SoundLayer& aLayer) {
    const int kinds =
        int(aLayer.tone.has_value()) + int(aLayer.noise.has_value()) + int(aLayer.crackle.value_or(false));
    if (kinds != 1) Raise("a layer is exactly one of \"tone\", \"noise\" and \"crackle\"");
    if (aLayer.tone && !IsWaveform(*aLayer.tone)) Raise("unknown tone \"{}\"", *aLayer.tone);
    if (aLayer.noise && !IsNoise(*aLayer.noise)) Raise("unknown noise \"{}\"", *aLayer.noise);
    if (aLayer.filter && !IsFilterType(aLayer.filter->type))
        Raise("unknown filter \"{}\"", aLayer.filter->type);
    if (aLayer.hz <= 0.0f || aLayer.toHz.value_or(1.0f) <= 0.0f) Raise("hz must be above 0");
    if (aLayer.envelope && std::ranges::any_of(*aLayer.envelope, [](float v) { return v < 0.0f; }))
        Raise("an envelope has no negative times");
    if (aLayer.repeat[0] < 1.0f || aLayer.repeat[1] < 0.0f) Raise("repeat is [count of 1 or more, seconds]");
}

// Adds one layer, sounding from aStart, into the mix.
void AddLayer(const SoundLayer& aLayer, uint64_t aSeed, int aStart, float aTotal, std::vector<float>& aMix) {
    const float sounding = SoundingTime(aLayer, aTotal);
    const int end = std::min<int>(int(aMix.size()), aStart + int(std::ceil(sounding * sampleRate)));
    Source source(aLayer, aSeed);
    std::optional<Biquad> filter;
    if (aLayer.filter) filter.emplace(aLayer.filter->type, aLayer.filter->q);
    const float driveNorm = aLayer.drive > 0.0f ? 1.0f / std::tanh(aLayer.drive) : 1.0f;
    for (int i = aStart; i < end; ++i) {
        const float t = float(i - aStart) / sampleRate;
        const float share = t / sounding;
        float hz = Glide(aLayer.hz, aLayer.toHz, share);
        if (aLayer.vibrato)
            hz *= std::exp2((*aLayer.vibrato)[1] / 12.0f * std::sin(twoPi * (*aLayer.vibrato)[0] * t));
        float x = source.Next(hz);
        if (filter) {
            if ((i - aStart) % 16 == 0)
                filter->Tune(Glide(aLayer.filter->hz, aLayer.filter->toHz, share), sampleRate);
            x = filter->Process(x);
        }
        if (aLayer.envelope) x *= EnvelopeAt(*aLayer.envelope, t);
        if (aLayer.tremolo) {
            const auto [rate, depth] = *aLayer.tremolo;
            x *= 1.0f - depth * (0.5f - 0.5f * std::cos(twoPi * rate * t));
        }
        if (aLayer.drive > 0.0f) x = std::tanh(aLayer.drive * x) * driveNorm;
        aMix[i] += aLayer.gain * x;
    }
}

// A loop is cut to whole periods of its lowest tone, so that the tone meets itself in phase at the seam.
int LoopLength(const SoundRecipe& aRecipe) {
    float lowest = 0.0f;
    for (const auto& layer : aRecipe.layers)
        if (layer.tone) lowest = lowest == 0.0f ? layer.hz : std::min(lowest, layer.hz);
    if (lowest == 0.0f) return int(std::lround(aRecipe.seconds * sampleRate));
    const float periods = std::max(1.0f, std::round(aRecipe.seconds * lowest));
    return int(std::lround(periods / lowest * sampleRate));
}

// Removes the slow drift that brown noise and drive leave, which would waste headroom.
void BlockDirectCurrent(std::vector<float>& aSamples) {
    constexpr float pole = 0.9986f;  // about 10 Hz
    float lastIn = 0.0f, lastOut = 0.0f;
    for (float& x : aSamples) {
        const float y = x - lastIn + pole * lastOut;
        lastIn = x;
        lastOut = y;
        x = y;
    }
}

// The sound rendered past its end is laid over its start, fading in as the start fades out. Its last sample
// then runs straight on into its first, as the rendering did, whatever the layers hold.
std::vector<float> CloseLoop(const std::vector<float>& aRendered, int aLength) {
    std::vector<float> loop(aRendered.begin(), aRendered.begin() + aLength);
    const int fade = int(aRendered.size()) - aLength;
    for (int i = 0; i < fade; ++i) {
        const float angle = 0.5f * std::numbers::pi_v<float> * float(i) / float(fade);
        loop[i] = aRendered[i] * std::sin(angle) + aRendered[aLength + i] * std::cos(angle);
    }
    return loop;
}

// A loop is played from its first sample, straight out of silence, so it begins where two neighbours across
// its seam are the quietest pair it has: a zero crossing in a lull. Turning a loop round keeps it seamless.
void StartWhereQuietest(std::vector<float>& aLoop) {
    const size_t length = aLoop.size();
    size_t quietest = 0;
    float lowest = std::abs(aLoop.back()) + std::abs(aLoop.front());
    for (size_t i = 1; i < length; ++i) {
        const float level = std::abs(aLoop[i - 1]) + std::abs(aLoop[i]);
        if (level < lowest) {
            lowest = level;
            quietest = i;
        }
    }
    std::rotate(aLoop.begin(), aLoop.begin() + std::ptrdiff_t(quietest), aLoop.end());
}

void FadeEdges(std::vector<float>& aSamples) {
    const int fade = std::min<int>(int(aSamples.size()) / 4, int(0.004f * sampleRate));
    for (int i = 0; i < fade; ++i) aSamples[aSamples.size() - 1 - i] *= float(i) / float(fade);
}

void Normalise(std::vector<float>& aSamples, float aPeak) {
    float loudest = 0.0f;
    for (float x : aSamples) loudest = std::max(loudest, std::abs(x));
    if (loudest == 0.0f) Raise("the sound is silent");
    for (float& x : aSamples) x *= aPeak / loudest;
}

}  // namespace

std::vector<float> RenderSound(const SoundRecipe& aRecipe) {
    if (aRecipe.seconds <= 0.0f) Raise("seconds must be above 0");
    if (aRecipe.peak <= 0.0f || aRecipe.peak > 1.0f) Raise("peak lies above 0 and at most 1");
    if (aRecipe.layers.empty()) Raise("a sound needs layers");
    const int length = aRecipe.loop ? LoopLength(aRecipe) : int(std::lround(aRecipe.seconds * sampleRate));
    int fade = 0;
    if (aRecipe.loop) {
        fade = int(std::lround(aRecipe.crossfade * sampleRate));
        if (fade < 1 || fade > length / 2)
            Raise("a loop's crossfade lies above 0 and within half its length");
    }
    std::vector<float> mix(size_t(length + fade), 0.0f);
    const float total = float(mix.size()) / sampleRate;
    for (size_t index = 0; index < aRecipe.layers.size(); ++index) {
        const SoundLayer& layer = aRecipe.layers[index];
        const std::string place = "layers[" + std::to_string(index) + "]";
        try {
            CheckLayer(layer);
            for (int round = 0; round < int(layer.repeat[0]); ++round) {
                const uint64_t seed = uint64_t(aRecipe.seed) * 1000003u + index * 7919u + uint64_t(round);
                const float start = layer.start + float(round) * layer.repeat[1];
                AddLayer(layer, seed, int(std::lround(start * sampleRate)), total, mix);
            }
        } catch (const std::exception& error) {
            Raise("{}: {}", place, error.what());
        }
    }
    BlockDirectCurrent(mix);
    std::vector<float> sound = aRecipe.loop ? CloseLoop(mix, length) : std::move(mix);
    if (aRecipe.loop)
        StartWhereQuietest(sound);
    else
        FadeEdges(sound);
    Normalise(sound, aRecipe.peak);
    return sound;
}

}  // namespace bake
