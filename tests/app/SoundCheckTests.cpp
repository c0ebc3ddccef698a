#include <cmath>
#include <numbers>

#include "playtest/SoundCheck.h"
#include "support/TestSupport.h"

namespace {

// A second of a 440 Hz tone at 44.1 kHz, `aLevel` of full scale, faded in and out over `aFade` samples.
std::vector<int16_t> Tone(float aLevel, int aFade, int aLength = 44100) {
    std::vector<int16_t> samples(static_cast<size_t>(aLength));
    for (int i = 0; i < aLength; ++i) {
        const float envelope =
            aFade == 0 ? 1.0f : std::min({1.0f, i / float(aFade), (aLength - 1 - i) / float(aFade)});
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * i / 44100.0f);
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(32767.0f * aLevel * envelope * wave));
    }
    return samples;
}

}  // namespace

TEST(SoundCheck, NamesWhatAListenerWouldHear) {
    std::vector<int16_t> overdriven(44100);
    for (size_t i = 0; i < overdriven.size(); ++i) {
        const float wave = 1.6f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * i / 44100.0f);
        const float envelope = std::min({1.0f, i / 400.0f, (overdriven.size() - 1 - i) / 400.0f});
        overdriven[i] = static_cast<int16_t>(std::clamp(wave * envelope, -1.0f, 1.0f) * 32767.0f);
    }
    std::vector<int16_t> cutOff = Tone(0.8f, 400);
    cutOff.resize(cutOff.size() / 2 + 25);  // stops half way up a wave
    std::vector<int16_t> cutIn = Tone(0.8f, 400);
    cutIn.erase(cutIn.begin(), cutIn.begin() + 10045);  // starts near the top of a wave
    const struct {
        const char* what;
        std::vector<int16_t> samples;
        const char* heard;
    } cases[] = {
        {"a faded tone", Tone(0.5f, 400), ""},
        {"a whisper", Tone(0.005f, 400), "silent"},
        {"nothing at all", {}, "silent"},
        {"a tone driven past full scale", overdriven, "clipping"},
        {"a tone that stops on a step", cutOff, "clicks where it ends"},
        {"a tone that starts on a step", cutIn, "clicks where it starts"},
        // 440 whole waves in a second: the end flows back into the start.
        {"a seamless loop", Tone(0.8f, 0), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckSound(c.samples, 1).Describe(), c.heard);
    }
}

TEST(SoundCheck, ChecksEachChannelOfAStereoSound) {
    const std::vector<int16_t> left = Tone(0.5f, 400);
    std::vector<int16_t> right = Tone(0.8f, 400);
    right.back() = 20000;  // the right channel alone snaps off
    std::vector<int16_t> stereo;
    for (size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
    EXPECT_EQ(CheckSound(stereo, 2).Describe(), "clicks where it ends");
}
