/*
 * Checks the life of the settings record: loading it at the start, applying it to sound, graphics,
 * screen and language, and saving it again. Initialize takes the record the scene supplies, loads
 * the stored one over it where saving is on, and applies the result; the parts of Settings such as
 * audio and video then change it while the game runs. Most tests put text in the store first, and
 * read it back through StoredOnDisk, which closes the store so that the answer comes from the
 * disk.
 */
#include <cmath>

#include "FoundationFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "foundation/Audio.h"
#include "foundation/KLocalization.h"
#include "foundation/Settings.h"
#include "foundation/developer/Cheats.h"

namespace {

class SettingsRecord : public FoundationTest {
protected:
    // The text of a record as a run of the game would have left it.
    void Stored(std::string_view aText) {
        // A failed ASSERT here ends only this helper, and the calling test goes on with its
        // failure recorded.
        Preferences::SetString("Settings", std::string(aText));
        ASSERT_TRUE(Preferences::Flush());
    }
};

TEST_F(SettingsRecord, AFirstRunSavesTheDefaultsWhichTheSecondRunLoadsUnchanged) {
    Settings::Initialize(SettingsData{});
    EXPECT_TRUE(log.Has("[Settings] Load(). There was no UserData. First play. We're saving a new file."));
    EXPECT_TRUE(log.Has("[Settings] Save(). SettingsData saved!"));
    const std::string first = StoredOnDisk("Settings");
    // The save stamps the record with the game's version, which the fixture sets to 1.2.3; all
    // else is default.
    SettingsData expected;
    expected.version = "1.2.3";
    EXPECT_EQ(first, ToJson(expected));

    EXPECT_TRUE(Settings::Load());
    EXPECT_TRUE(log.Has("[Settings] Load(). UserData loaded!"));
    EXPECT_EQ(ToJson(Settings::settingsData), first);
}

TEST_F(SettingsRecord, AnUnreadableRecordIsKeptBesideTheStoreBeforeItIsReplaced) {
    // The text breaks off inside a value, so it cannot be parsed.
    Stored("{\"version\": \"1.2.3\", \"audio\": {\"Mute\": tr");
    Settings::Initialize(SettingsData{});
    EXPECT_TRUE(log.Has("[Settings] Load(). UserData was there but could not be loaded"));
    EXPECT_EQ(ReadFile(folder.Path() / "Settings.damaged-1.txt"),
              "{\"version\": \"1.2.3\", \"audio\": {\"Mute\": tr");
    // Position 1 is right after the opening brace: the new record is in the compact form, with the
    // version first.
    EXPECT_EQ(StoredOnDisk("Settings").find("\"version\":\"1.2.3\""), 1u);
}

TEST_F(SettingsRecord, ARecordOfAnotherVersionStaysUnlessTheBuildSaysOtherwise) {
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        Game::details.settingsOverwriteIfNew = overwrite;
        Stored(R"({"version": "0.9", "gameSpecifics": {"Gore": false}})");
        // Load returns true when the older record is used and false when a clean one replaces it.
        // Gore is stored as false and is true by default, so it shows which of the two is in
        // force.
        EXPECT_EQ(Settings::Load(), !overwrite);
        EXPECT_EQ(Settings::gameSpecifics.Gore, overwrite);
    }
    // Each message belongs to one of the two passes, hence a count of one.
    EXPECT_EQ(log.Count("loading and updating anyway"), 1);
    EXPECT_EQ(log.Count("Version didn't match up so we're saving a clean file!"), 1);
}

TEST_F(SettingsRecord, StartingAppliesTheStoredSoundShadowsSyncAndLanguage) {
    Stored(R"({"version": "1.2.3", "audio": {"Music": false, "MusicVolume": 0.5, "SoundEffectsVolume": 0.25},
               "graphics": {"Shadows": 1}, "video": {"VSync": 2, "FrameRate": "Unlimited"}})");
    Audio::Initialize();
    Settings::Initialize(SettingsData{});

    EXPECT_TRUE(Audio::musicMuted);
    // Music is switched off, so the mixer gets -80 dB, while the chosen volume is held aside: 20 *
    // log10(0.5) is about -6.02 dB. For the effects 0.25 gives about -12.04 dB.
    EXPECT_EQ(Audio::defaultMixer->Decibels("MusicVolume"), -80.0f);
    EXPECT_NEAR(Audio::storedMusicVolume, -6.0206f, 1e-3f);
    EXPECT_FALSE(Audio::sfxMuted || Audio::sfx3DMuted);
    EXPECT_NEAR(*Audio::defaultMixer->Decibels("SFX3DVolume"), -12.0412f, 1e-3f);
    EXPECT_EQ(Quality::shadows, Quality::Shadows::HardOnly);
    EXPECT_EQ(Quality::shadowDistance, 100.0f);
    EXPECT_EQ(Screen::SyncCount(), 2);
    // A VSync of 2 is Half, and it overrides the stored "Unlimited" with 30 frames a second.
    EXPECT_EQ(Settings::video.FrameRate, "30FPS");
    EXPECT_EQ(Screen::targetFrameRate, 30);
    EXPECT_EQ(KLocalization::Language(), "English (US)");
    EXPECT_EQ(KLocalization::Get("AchievementsHeader8Text"), "DAREDEVIL");
    // Nothing stored was changed by applying it.
    EXPECT_NE(Preferences::GetString("Settings").find("\"Music\": false"), std::string::npos);
}

TEST_F(SettingsRecord, OutOfRangeVolumesGoBackToFullAndTheRestStays) {
    Stored(R"({"version": "1.2.3", "audio": {"MusicVolume": 7, "SoundEffectsVolume": -1, "Music": false}})");
    Settings::Initialize(SettingsData{});
    // A volume outside 0 to 1 is replaced by 1, not moved to the nearer limit: -1 becomes 1 and
    // not 0.
    EXPECT_EQ(Settings::audio.MusicVolume, 1.0f);
    EXPECT_EQ(Settings::audio.SoundEffectsVolume, 1.0f);
    EXPECT_FALSE(Settings::audio.Music);
}

TEST_F(SettingsRecord, TheSoundSwitchesKeepMuteInStep) {
    Settings::Initialize(SettingsData{});
    AudioGameData& audio = Settings::audio;
    audio.SetMute(true);
    EXPECT_FALSE(audio.Music || audio.SoundEffects);
    audio.SetMute(false);
    audio.SetMusic(false);
    // Mute is true only while both switches are off. With music off and effects on it stays false;
    // turning the effects off as well sets it.
    EXPECT_FALSE(audio.Mute);
    audio.SetSoundEffects(false);
    EXPECT_TRUE(audio.Mute);
    EXPECT_TRUE(Audio::allMuted);
}

TEST_F(SettingsRecord, CheatsAndDebugModeAreNeverStored) {
    Settings::Initialize(SettingsData{});
    Settings::gameSpecifics.SetCheats(true);
    Settings::gameSpecifics.SetDebugMode(true);
    ASSERT_TRUE(Settings::Save());
    // Saving leaves both switches on in memory and writes them as false, so a later run starts
    // without them.
    EXPECT_TRUE(Settings::gameSpecifics.Cheats && Settings::gameSpecifics.DebugMode);
    EXPECT_TRUE(Cheats::initialized);
    const std::string stored = StoredOnDisk("Settings");
    EXPECT_NE(stored.find(R"("DebugMode":false,"Cheats":false)"), std::string::npos);
}

TEST_F(SettingsRecord, ASaveThatFailsKeepsTheOldRecordAndSaysSo) {
    Settings::Initialize(SettingsData{});
    const std::string before = ReadFile(folder.Path() / "preferences.json");
    // A directory under the store's name makes the write fail, and the real file, moved aside, can
    // be compared afterwards.
    std::filesystem::rename(folder.Path() / "preferences.json", folder.Path() / "kept.json");
    std::filesystem::create_directory(folder.Path() / "preferences.json");
    Settings::gameSpecifics.Gore = false;
    // The first save in Initialize has already logged "saved!", which would spoil the check below.
    log.lines.clear();
    EXPECT_FALSE(Settings::Save());
    EXPECT_FALSE(log.Has("saved!"));
    EXPECT_TRUE(log.Has("[Settings] Save(). SettingsData could not be written"));
    EXPECT_EQ(ReadFile(folder.Path() / "kept.json"), before);
}

TEST_F(SettingsRecord, WithSavingOffNothingIsReadOrWritten) {
    Stored(R"({"version": "1.2.3", "gameSpecifics": {"Gore": false}})");
    SettingsData scene;
    // The switch comes from the record the scene passes in, so it holds before anything is read
    // from the store.
    scene.loadSave = false;
    Settings::Initialize(scene);
    EXPECT_TRUE(Settings::gameSpecifics.Gore);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(log.Has("[Settings] Save(). No saving of SettingsData in editor."));
    // The space after the colon is from the text stored above; a compact save would have removed
    // it.
    EXPECT_NE(StoredOnDisk("Settings").find("\"Gore\": false"), std::string::npos);
}

TEST_F(SettingsRecord, ResolutionsStepWithinTheListAndFrameRatesByName) {
    VideoData video;
    video.resolutions = {"800x600", "1280x720", "1920x1080"};
    video.ScreenResolution = "1920x1080";
    // The last entry is already chosen, so the step stays there and does not wrap round to the
    // first.
    video.SetNextResolution();
    EXPECT_EQ(video.ScreenResolution, "1920x1080");
    EXPECT_EQ(Screen::Width(), 1920);
    video.SetPreviousResolution();
    EXPECT_EQ(Screen::Size(), (Resolution{1280, 720}));
    // This size is not in the list, so the next step goes to the first entry.
    video.ScreenResolution = "640x480";
    video.SetNextResolution();
    EXPECT_EQ(video.ScreenResolution, "800x600");
    // Text that is no resolution leaves the screen at the 800 pixels set by the step before.
    video.SetScreenResolution("wide");
    EXPECT_EQ(Screen::Width(), 800);

    const struct {
        const char* text;
        int rate;
    } rates[] = {{"60FPS", 60}, {"Unlimited", -1}, {"45FPS", -1}};
    // A name that is not known, such as "45FPS", gives -1, the same as "Unlimited".
    for (const auto& r : rates) {
        video.SetFrameRate(r.text);
        EXPECT_EQ(Screen::targetFrameRate, r.rate) << r.text;
    }
}

}  // namespace

namespace {

TEST_F(SettingsRecord, InTheDevelopersModeTheRecordIsIndentedAndCheatsAreOn) {
    // The mode is set before Initialize, which reads it to turn cheats and debug mode on.
    Application::SetEditor(true);
    Settings::Initialize(SettingsData{});
    EXPECT_TRUE(Settings::gameSpecifics.Cheats && Settings::gameSpecifics.DebugMode);
    EXPECT_TRUE(log.Has("[Settings] Initialize(). isEditor! Set cheats/debug to true!"));
    const std::string stored = StoredOnDisk("Settings");
    EXPECT_NE(stored.find('\n'), std::string::npos);
    // Even here Cheats is stored as false, although it is true in memory.
    EXPECT_NE(stored.find("\"Cheats\": false"), std::string::npos);
}

}  // namespace
