/*
 * Plays generated silent clips through the audio layer and checks volumes, muting, repeats, fades
 * and the listener's place. The fixture writes a scratch content folder, makes it the resource
 * root and then initialises Audio, so clips are found by the same kind of path as in the game. An
 * Audio::Source turns false once its source is gone, and many tests run the clock past a clip's
 * end and look at just that.
 */
#include <cstring>

#include "FoundationFixture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/audio/RandomAudioClip.h"

namespace {

// A silent mono clip of that many seconds, as a 16-bit WAV file.
std::string SilentWav(float aSeconds) {
    const uint32_t rate = 8000;
    // Samples are cut to a whole number before doubling, so the data never ends in half a sample:
    // 0.5 s gives 4000 samples, 8000 bytes.
    const uint32_t bytes = static_cast<uint32_t>(aSeconds * rate) * 2;
    std::string wav = "RIFF";
    const auto put = [&](uint32_t aValue, int aSize) {
        // Appends the low bytes of the value as they lie in memory, which is the order WAV wants
        // on a little-endian machine.
        wav.append(reinterpret_cast<const char*>(&aValue), aSize);
    };
    // The RIFF size leaves out its own eight bytes of tag and length: 8000 bytes of data give 8036
    // in a file of 8044.
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    // In order: chunk length, PCM, one channel, sample rate, bytes a second, bytes a sample frame,
    // bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav.append(bytes, '\0');
    return wav;
}

// Content with the game's mixer and a few half-second clips.
class Sound : public FoundationTest {
protected:
    Sound() {
        content.Write("Audio/Mixer/MasterMixer.mixer",
                      ReadFile(ContentFolder() / "Audio/Mixer/MasterMixer.mixer"));
        for (const char* clip : {"SFX/Interface/Select_SFX", "SFX/Interface/CashCounter_SFX",
                                 "SFX/Weapons/Minigun_SFX", "Music/Fifth_MSC"}) {
            content.Write(std::string("Audio/") + clip + ".wav", SilentWav(clipLength));
        }
        // The files have to be there and the root set before Initialize() runs.
        Resources::SetRoot(content.Path());
        Audio::Initialize();
    }

    static constexpr float clipLength = 0.5f;
    ScratchFolder content;
};

TEST_F(Sound, VolumesAreDecibelsOfTheLinearFactor) {
    // The logarithm of 0 is minus infinity, so silence has a fixed floor. Other factors follow 20
    // × log10: 0.5 gives -6.0206.
    EXPECT_EQ(Audio::LinearToDecibel(0.0f), -144.0f);
    EXPECT_EQ(Audio::LinearToDecibel(1.0f), 0.0f);
    EXPECT_NEAR(Audio::LinearToDecibel(0.5f), -6.0206f, 1e-4f);
    EXPECT_NEAR(Audio::DecibelToLinear(-6.0206f), 0.5f, 1e-4f);
    Audio::SFXVolume(0.5f);
    EXPECT_TRUE(log.Has("[Audio] SFXVolume(). Float was 0.5. DB is -6.0206"));
}

TEST_F(Sound, AMutedGroupKeepsItsVolumeForTheUnmuting) {
    Audio::defaultMixer->SetDecibels("SFXVolume", -10.0f);
    Audio::MuteSFX(true);
    EXPECT_EQ(Audio::defaultMixer->Decibels("SFXVolume"), -80.0f);
    Audio::MuteSFX(true);  // already muted: the kept volume is not -80
    // A volume set while muted replaces the kept one without being heard, so unmuting brings
    // -6.0206 and not the -10 from the start.
    Audio::SFXVolume(0.5f);
    EXPECT_EQ(Audio::defaultMixer->Decibels("SFXVolume"), -80.0f);
    Audio::MuteSFX(false);
    EXPECT_NEAR(*Audio::defaultMixer->Decibels("SFXVolume"), -6.0206f, 1e-3f);
}

TEST_F(Sound, EffectsPlayOnceAFewTimesOrUntilStopped) {
    const Audio::Source thrice = Audio::PlaySFX("Interface/Select", 1.0f, 3);
    const Audio::Source endless = Audio::PlaySFX("Interface/CashCounter", 1.0f, -1);
    ASSERT_TRUE(thrice && endless);
    // A limited count loops as well, so the source doesn't end by itself but is removed when its
    // time is up: three clips of 0.5 s last 1.5 s, and the checks fall at 1.4 and 1.6 s.
    EXPECT_TRUE(thrice->loop);
    EXPECT_TRUE(Audio::IsPlaying("Select"));
    RunSeconds(3 * clipLength - 0.1f);
    EXPECT_TRUE(thrice);
    RunSeconds(0.2f);
    EXPECT_FALSE(thrice);
    EXPECT_TRUE(endless);
    // Playing takes the folder in the name, while stopping and asking take the bare clip name.
    Audio::StopSFX("CashCounter");
    EXPECT_FALSE(endless);
    EXPECT_FALSE(Audio::IsPlaying("CashCounter"));
}

TEST_F(Sound, MusicStartsOnceAndAMissingClipIsLogged) {
    EXPECT_TRUE(Audio::PlayMusic("Fifth"));
    // Asking again for music that is already playing gives an empty source and leaves the single
    // one alone.
    EXPECT_FALSE(Audio::PlayMusic("Fifth"));
    EXPECT_EQ(Audio::GetAllMusicAudioSources().size(), 1u);
    EXPECT_FALSE(Audio::PlayMusic("Sixth"));
    EXPECT_TRUE(log.Has("[Audio] PlayMusic(). No such clip. Name was: Sixth_MSC"));
}

TEST_F(Sound, StoppingEffectsSparesMusicAndPositionalSounds) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    // The effects repeat without end, so a source that is gone afterwards was stopped and didn't
    // just run out.
    Audio::PlaySFX("Interface/Select", 1.0f, -1);
    const Audio::Source music = Audio::PlayMusic("Fifth");
    const Audio::Source minigun = Audio::PlaySFX3D("Weapons/Minigun", car, 1.0f, -1, 10.0f, 100.0f);
    ASSERT_TRUE(minigun);
    EXPECT_TRUE(minigun->positional);
    Audio::StopAllSFX();
    EXPECT_FALSE(Audio::IsPlaying("Select"));
    EXPECT_TRUE(music && minigun);
}

TEST_F(Sound, TheSettingsSwitchesSilenceWhatTheyCover) {
    Settings::audio.Mute = true;
    EXPECT_FALSE(Audio::PlaySFX("Interface/Select"));
    EXPECT_TRUE(Audio::PlaySFX3D("Weapons/Minigun", SceneObject::Create("Car")));  // the mixer mutes these
    Settings::audio.Music = false;
    EXPECT_FALSE(Audio::PlayMusic("Fifth"));
}

TEST_F(Sound, AFadeOutGoesOnInAPauseAndRemovesItsSource) {
    const Audio::Source music = Audio::PlayMusic("Fifth", 0.8f);
    Time::SetScale(0.0f);
    // The scale of 0 stops game time, so the fade has to run on real time: half of 0.8 is left
    // after 0.5 s, and the source is gone by 1.05 s.
    Audio::FadeAudio(music, Audio::FadeTypes::Out, 1.0f, 0.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(music->Volume(), 0.4f, 0.02f);
    RunSeconds(0.55f);
    EXPECT_FALSE(music);
}

TEST_F(Sound, PositionalSourcesThatAreOnlyPreparedWaitForTheCaller) {
    const Handle<SceneObject> turret = SceneObject::Create("Turret");
    const Audio::Source shot = Audio::GetSFX3D("Weapons/Minigun", turret, 30.0f);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->IsPlaying());
    EXPECT_EQ(shot->minDistance, 30.0f);
    // Four clip lengths, long enough for a source that had been started to be removed.
    RunSeconds(2.0f);
    EXPECT_TRUE(shot);  // nothing removes it
    // A variance of 0.1 allows a pitch from 0.9 to 1.1, hence bounds and not one value.
    AudioSourceExtensions::PlayVariance(shot, 0.1f);
    EXPECT_TRUE(shot->IsPlaying());
    EXPECT_GE(shot->pitch, 0.9f);
    EXPECT_LE(shot->pitch, 1.1f);
    EXPECT_FALSE(Audio::GetSFX3D("Weapons/Minigun", nullptr));
}

TEST_F(Sound, ARandomClipPlaysOnceAndTakesItsSourceAlong) {
    const Handle<SceneObject> horn = SceneObject::Create("Horn");
    const Handle<AudioSource> source = horn->Add<AudioSource>();
    source->playOnEnable = true;
    const Handle<RandomAudioClip> random = horn->Add<RandomAudioClip>();
    // With a single clip to choose from, the random choice is certain and its name can be checked.
    random->audioClips = {Resources::Load<AudioClip>("Audio/SFX/Interface/Select_SFX")};
    RunFrames(1);
    EXPECT_EQ(source->group, Audio::sfxGroup);
    EXPECT_EQ(source->clip->name, "Select_SFX");
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(clipLength + 0.1f);
    EXPECT_FALSE(source);
    EXPECT_FALSE(random);
}

TEST_F(Sound, TheListenerFollowsTheCamerasTarget) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetPosition({3, 1, -4});
    Audio::SetTarget(car);
    RunFrames(1);
    EXPECT_TRUE(Near(Audio::audio->Position(), {3, 1, -4}));
    car->DestroyNow();
    RunFrames(1);  // a lost target leaves the listener where it was
    EXPECT_TRUE(Near(Audio::audio->Position(), {3, 1, -4}));

    // Unless a position and a rotation to follow were given before, which then take over.
    const Handle<SceneObject> seat = SceneObject::Create("Seat");
    seat->SetPosition({-2, 0, 5});
    Audio::SetTransform(seat, seat);
    const Handle<SceneObject> bike = SceneObject::Create("Bike");
    Audio::SetTarget(bike);
    // No frame runs while the bike is the target, so the next one has to fall back to the seat at
    // once.
    bike->DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(Near(Audio::audio->Position(), {-2, 0, 5}));
}

TEST_F(Sound, FadesInAndToAVolumeKeepTheirSource) {
    // Endless, since the fades take longer than the half-second clip would last.
    const Audio::Source in = Audio::PlaySFX("Interface/CashCounter", 0.6f, -1);
    // Fading in starts from 0 and climbs to the volume the source had, 0.6, so no target is given.
    // The end value is met exactly.
    Audio::FadeAudio(in, Audio::FadeTypes::In, 0.5f);
    EXPECT_EQ(in->Volume(), 0.0f);
    RunSeconds(0.25f);
    EXPECT_NEAR(in->Volume(), 0.3f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_EQ(in->Volume(), 0.6f);
    Audio::FadeAudio(in, Audio::FadeTypes::To, 0.5f, 0.2f);
    RunSeconds(0.6f);
    EXPECT_NEAR(in->Volume(), 0.2f, 1e-4f);
    EXPECT_TRUE(in);
}

}  // namespace
