/*
 * Renders audio sources through the real mixer into memory and measures the samples, so volume,
 * distance, panning, pitch and streaming are checked by what comes out. A test writes a sine clip
 * to a scratch folder, plays it on a looping source, changes a setting and listens again. Loudness
 * is compared as a ratio to an earlier measurement, and pitch by counting zero crossings. One test
 * outside the fixture runs without a device and checks the play clock by itself.
 */
#include <sndfile.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// Sound as OpenAL's loopback device mixes it into memory: what a player would hear from two speakers.

namespace {
constexpr float tone = 441.0f;  // a whole number of cycles in every 0.1 s at the loopback rate
constexpr float amplitude = 0.5f;

// A mono sine of the given length, written with libsndfile and loaded like any clip.
Asset<AudioClip> SineClip(const ScratchFolder& aFolder, float aSeconds, float aFrequency = tone) {
    const int rate = AudioOutput::loopbackRate;
    // The name carries the length but not the frequency, so two clips in the same folder need
    // different lengths or the second overwrites the first.
    const auto path = aFolder.Path() / fmt::format("sine{}.wav", aSeconds);
    // One channel matters here: OpenAL places mono sounds in space, while stereo ones are played
    // without distance or panning.
    SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> samples(static_cast<size_t>(aSeconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * aFrequency *
                                          static_cast<float>(i) / static_cast<float>(rate));
    sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the file's header and data, so it has to come before the clip is loaded.
    sf_close(file);
    return AudioClip::Load({path, "sine", "sine"});
}

struct Heard {
    float left = 0.0f, right = 0.0f;  // root mean square
    int crossings = 0;                // of zero, upwards, in the left channel
};

// Lends the voices as a frame would, then listens for a while.
Heard Listen(float aSeconds = 0.2f) {
    // Changes made to sources since the last call reach the mixer through this update, so a test
    // can set a field and listen at once.
    AudioOutput::Update();
    AudioOutput::Render(0.05f);  // past OpenAL's own start
    const std::vector<float> samples = AudioOutput::Render(aSeconds);
    Heard heard;
    // Samples are interleaved, left at i and right at i + 1, so the previous left sample is at i -
    // 2. Upward crossings come once a cycle, which makes the count frequency times seconds: 441 Hz
    // over 0.5 s gives about 220.
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        heard.left += samples[i] * samples[i];
        heard.right += samples[i + 1] * samples[i + 1];
        if (i >= 2 && samples[i - 2] < 0.0f && samples[i] >= 0.0f) ++heard.crossings;
    }
    const auto frames = static_cast<float>(samples.size() / 2);
    heard.left = std::sqrt(heard.left / frames);
    heard.right = std::sqrt(heard.right / frames);
    return heard;
}

// Combines the power of both channels, so a sound panned to one side still counts in full.
float Loudness(const Heard& aHeard) {
    return std::hypot(aHeard.left, aHeard.right);
}

class Loopback : public testing::Test {
protected:
    void SetUp() override {
        InstallAudio();
        if (!AudioOutput::OpenLoopback()) GTEST_SKIP() << "OpenAL has no loopback device here";
        ears->Add<AudioListener>();
    }
    // googletest calls this after a skipped SetUp as well, so Close also runs when no loopback
    // device could be opened.
    void TearDown() override { AudioOutput::Close(); }

    Handle<AudioSource> MakeSource(const Asset<AudioClip>& aClip, Vector3 aPosition = Vector3::zero) {
        const Handle<AudioSource> source = SceneObject::Create("Speaker")->Add<AudioSource>();
        source->Object().SetPosition(aPosition);
        source->clip = aClip;
        // Looping keeps a clip sounding through any number of Listen calls, whatever its length.
        source->loop = true;
        return source;
    }

    // As a member, the folder outlives TearDown, so clip files are still there while the output is
    // being closed.
    ScratchFolder folder;
    Handle<SceneObject> ears = SceneObject::Create("Ears");
};
}  // namespace

TEST_F(Loopback, FallsOffLinearlyBetweenItsTwoDistances) {
    const Handle<AudioSource> source = MakeSource(SineClip(folder, 1.0f));
    source->Play();
    const float near = Loudness(Listen());
    ASSERT_GT(near, 0.1f);

    source->positional = true;
    source->minDistance = 2.0f;
    source->maxDistance = 10.0f;
    // Between the two distances the share is (10 - d) / (10 - 2), so 6 gives 0.5 and 8 gives 0.25.
    // Nearer than 2 it stays at 1, and from 10 on it is 0. The source stays straight ahead, so
    // panning does not enter into it.
    const struct {
        float distance, share;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {6.0f, 0.5f}, {8.0f, 0.25f}, {10.0f, 0.0f}, {30.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        source->Object().SetPosition(Vector3::forward * c.distance);
        EXPECT_NEAR(Loudness(Listen()) / near, c.share, 0.03f);
    }
}

TEST_F(Loopback, EqualOrZeroDistancesCutOffWithoutFading) {
    const Handle<AudioSource> source = MakeSource(SineClip(folder, 1.0f), Vector3::forward * 3.0f);
    source->positional = true;
    source->Play();
    // The source is 3 away. With both distances equal the fading range has no width, and dividing
    // by it would be a division by zero, so the edge acts as a switch: 0 is silent, while 3 and 5
    // are heard at 3.
    for (const float edge : {0.0f, 3.0f, 5.0f}) {
        SCOPED_TRACE(edge);
        source->minDistance = source->maxDistance = edge;
        EXPECT_EQ(Loudness(Listen()) > 0.1f, edge >= 3.0f);
    }
}

TEST_F(Loopback, PansBySideInTheListenersOwnFrame) {
    const Handle<AudioSource> source = MakeSource(SineClip(folder, 1.0f));
    source->positional = true;
    source->Play();
    const struct {
        Vector3 position;
        float listenerYaw;
        int louder;  // 1 right, -1 left, 0 neither
    } cases[] = {
        {{5, 0, 0}, 0.0f, 1},  {{-5, 0, 0}, 0.0f, -1}, {{0, 0, 5}, 0.0f, 0},
        {{0, 0, -5}, 0.0f, 0}, {{0, 0, 5}, 90.0f, -1},  // the listener has turned right, so ahead of the
                                                        // world is on its left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.z << " " << c.listenerYaw);
        source->Object().SetPosition(c.position);
        ears->SetRotation(Quaternion::Euler(0, c.listenerYaw, 0));
        const Heard heard = Listen();
        ASSERT_GT(Loudness(heard), 0.1f);
        // Runs from -1 for all left to 1 for all right. The loudness check above it also rules out
        // a division by zero.
        const float balance = (heard.right - heard.left) / (heard.right + heard.left);
        if (c.louder == 0) {
            EXPECT_NEAR(balance, 0.0f, 0.05f);
        } else {
            EXPECT_GT(balance * static_cast<float>(c.louder), 0.3f);
            // Both ears hear it.
            EXPECT_GT(std::min(heard.left, heard.right), 0.05f * std::max(heard.left, heard.right));
        }
    }
}

TEST_F(Loopback, MutedAndSilencedSoundsKeepPlayingUnheard) {
    auto mixer = MakeAsset<AudioMixer>();
    mixer->groups.push_back(std::make_shared<AudioGroup>(AudioGroup{"SFX", "SFXVolume"}));
    const Handle<AudioSource> source = MakeSource(SineClip(folder, 1.0f));
    source->group = mixer->Find("SFX");
    source->Play();
    const float full = Loudness(Listen());
    ASSERT_GT(full, 0.1f);

    // Decibels turn into a gain of 10^(dB / 20), so -6.0206 halves the loudness. The last case
    // returns to full loudness without another Play, which shows that the silent sounds were never
    // stopped.
    const struct {
        bool mute;
        float decibels, share;
    } cases[] = {{true, 0.0f, 0.0f},
                 {false, -6.0206f, 0.5f},
                 {false, -80.0f, 0.0f},
                 {false, -200.0f, 0.0f},
                 {false, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mute << " " << c.decibels);
        source->mute = c.mute;
        EXPECT_TRUE(mixer->SetDecibels("SFXVolume", c.decibels));
        EXPECT_EQ(mixer->Decibels("SFXVolume"), c.decibels);
        EXPECT_NEAR(Loudness(Listen()) / full, c.share, 0.02f);
        EXPECT_TRUE(source->IsPlaying());
    }
    EXPECT_FALSE(mixer->SetDecibels("MusicVolume", 0.0f));
}

TEST_F(Loopback, PitchChangesTheFrequency) {
    const Handle<AudioSource> source = MakeSource(SineClip(folder, 2.0f));
    source->Play();
    // The pitch heard is capped at 4, so 9 plays like 4. In half a second, pitch 2 gives 441 * 0.5
    // * 2 = 441 crossings.
    const struct {
        float pitch, heardPitch;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 2.0f}, {0.5f, 0.5f}, {9.0f, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->pitch = c.pitch;
        EXPECT_EQ(source->HeardPitch(), c.heardPitch);
        const Heard heard = Listen(0.5f);
        EXPECT_NEAR(static_cast<float>(heard.crossings), tone * 0.5f * c.heardPitch, 3.0f);
    }
    source->pitch = 0.0f;
    EXPECT_LT(Loudness(Listen()), 1e-3f);
}

TEST_F(Loopback, LendsVoicesOnlyToTheAudible) {
    const Asset<AudioClip> clip = SineClip(folder, 1.0f);
    std::vector<Handle<AudioSource>> sources;
    for (int i = 0; i < 70; ++i) {
        sources.push_back(MakeSource(clip, Vector3::forward * static_cast<float>(i)));
        sources.back()->positional = true;
        // Sources stand at 0 to 69, so those at 0 to 29 are within reach and make 30 voices; the
        // one at exactly 30 has already faded to nothing. With 1000 below, all 70 are audible and
        // the voice limit decides instead.
        sources.back()->maxDistance = 30.0f;
        sources.back()->SetVolume(0.1f);
        sources.back()->Play();
    }
    Listen();
    Listen();  // a voice that was turned down is freed on the next update
    // Those nearer than 30 are heard; the rest play on in silence.
    EXPECT_EQ(AudioOutput::VoicesInUse(), 30);
    EXPECT_TRUE(sources.back()->IsPlaying());

    for (auto& source : sources) source->maxDistance = 1000.0f;
    Listen();
    EXPECT_LE(AudioOutput::VoicesInUse(), AudioOutput::voiceCount);
    EXPECT_GT(AudioOutput::VoicesInUse(), 30);
}

TEST_F(Loopback, StreamsALongClipFromWhereItPlays) {
    const Asset<AudioClip> music = SineClip(folder, 20.0f);
    const Asset<AudioClip> higher = SineClip(folder, 16.5f, tone * 2.0f);
    ASSERT_NEAR(music->length, 20.0f, 1e-3f);
    const Handle<AudioSource> source = MakeSource(music);
    source->Play();
    source->Seek(12.0f);
    // Several of the stream's buffers in a row, and the loop back to the start.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // A gap or a repeated stretch between two buffers would move the count away from the
        // expected 220 or so.
        EXPECT_NEAR(static_cast<float>(Listen(0.5f).crossings), tone * 0.5f, 3.0f);
    }
    // Changes the clip while the old one is still streaming. The new tone is twice as high, so
    // buffers left over from the old clip would pull the count below 441.
    source->clip = higher;
    source->Play();
    EXPECT_NEAR(static_cast<float>(Listen(0.5f).crossings), tone, 3.0f);
}

TEST(AudioClock, PlayingFollowsRealTimeWithoutADevice) {
    InstallAudio();
    ScratchFolder folder;
    const Handle<AudioSource> source = SceneObject::Create("Speaker")->Add<AudioSource>();
    source->clip = SineClip(folder, 0.5f);
    source->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlayTime(), 0.4f, 0.02f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    // Play time is counted within the clip: 0.4 s at pitch 2 covers 0.8 s, which wraps at the
    // length of 0.5 s to 0.3.
    EXPECT_NEAR(source->PlayTime(), 0.3f, 0.02f);
}

TEST_F(Loopback, AVolumeFromASceneFileIsClampedToo) {
    folder.Write("Speaker.scene", R"({"objects": [{"name": "Speaker", "components": [
        {"class": "AudioSource", "volume": 4.0, "loop": true}]}]})");
    const auto file = SceneFile::Load({folder.Path() / "Speaker.scene", "Speaker", "Speaker"});
    const Handle<SceneObject> speaker = file->Roots().front()->Instantiate();
    const Handle<AudioSource> source = speaker->Get<AudioSource>();
    EXPECT_EQ(source->Volume(), 1.0f);

    source->clip = SineClip(folder, 1.0f);
    source->Play();
    // Volume() shows the stored number, and this shows the mix: it has to be as loud as after
    // SetVolume(1).
    const float clamped = Loudness(Listen());
    source->SetVolume(1.0f);
    EXPECT_NEAR(Loudness(Listen()), clamped, 1e-3f);
}
