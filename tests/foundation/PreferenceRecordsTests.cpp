/*
 * Checks how records pass between C++ structures, JSON text and the places that keep them. Utils
 * saves and loads records under keys of the preference store and tells through
 * lastJSONLoadFileExisted whether the last load found any text; GameFiles also reads them from
 * files. The tests put damaged, partial or older text in place and check which fields keep their
 * defaults and what is logged.
 */
#include "FoundationFixture.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "foundation/storage/GameFiles.h"

namespace {

// This must match the logged text letter for letter, odd spelling included, or the checks that
// count it fail.
constexpr std::string_view unreadableLine = "[GenericFUnctionsScript] LoadJson(). Coudn't read FromJson().";

using PreferenceRecords = FoundationTest;

TEST_F(PreferenceRecords, AMissingKeyGivesTheDefaultsAndSaysNothingWasFound) {
    const SettingsData settings = Utils::LoadJSON<SettingsData>("Settings");
    EXPECT_FALSE(Utils::lastJSONLoadFileExisted);
    // Comparing the JSON text compares all the written fields at once.
    EXPECT_EQ(ToJson(settings), ToJson(SettingsData{}));
    Utils::LoadJSON<UserData>("Profile");
    EXPECT_FALSE(Utils::lastJSONLoadFileExisted);
    EXPECT_FALSE(log.Has(unreadableLine));
}

TEST_F(PreferenceRecords, AnEmptyKeyFallsBackToTheShippedResource) {
    Preferences::SetString("DefaultAchievementData", "");
    const auto list = Utils::LoadJSON<UserAchievementData>("DefaultAchievementData", false);
    // The flag is true although the stored text is empty, because the shipped resource of the same
    // name was found.
    EXPECT_TRUE(Utils::lastJSONLoadFileExisted);
    ASSERT_EQ(list.achievementsList.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(list.achievementsList[i].id, i + 1);
    EXPECT_EQ(list.achievementsList[7].name, "DAREDEVIL");
    EXPECT_EQ(list.achievementsList[7].limit, 12);
}

TEST_F(PreferenceRecords, TextThatIsNoRecordGivesTheDefaultAndSaysTextWasFound) {
    // The second text breaks off inside a value; the last two are valid JSON but not objects.
    for (const char* text : {"not json", "{\"version\": \"1.2.3\", \"loadSave\": fal", "[1, 2]", "7"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("Settings", text);
        const SettingsData settings = Utils::LoadJSON<SettingsData>("Settings");
        EXPECT_TRUE(Utils::lastJSONLoadFileExisted);
        // The broken text holds version 1.2.3 before the break, so "New" shows that nothing was
        // taken from it.
        EXPECT_EQ(settings.version, "New");  // never half filled
        EXPECT_TRUE(settings.loadSave);
    }
    EXPECT_EQ(log.Count(unreadableLine), 4);
}

TEST_F(PreferenceRecords, AValueThatDoesNotFitCostsOnlyThatValue) {
    // Three values do not fit: a number for Gore, a word for MusicVolume and a VSync of 9. Each
    // keeps its default and logs one line, while the values beside them are read. The unknown key
    // is passed over without such a line.
    Preferences::SetString("Settings",
                           R"({"version": "1.2.3", "gameSpecifics": {"Gore": 3, "Language": "Pig"},
        "audio": {"MusicVolume": "loud", "SoundEffectsVolume": 0.25}, "video": {"VSync": 9, "FrameRate": "30FPS"},
        "graphics": {"Shadows": 1}, "unknown": [1]})");
    const SettingsData settings = Utils::LoadJSON<SettingsData>("Settings");
    EXPECT_EQ(settings.version, "1.2.3");
    EXPECT_TRUE(settings.gameSpecifics.Gore);
    EXPECT_EQ(settings.gameSpecifics.Language, "Pig");
    EXPECT_EQ(settings.audio.MusicVolume, 1.0f);
    EXPECT_EQ(settings.audio.SoundEffectsVolume, 0.25f);
    EXPECT_EQ(settings.video.VSync, VideoData::VSyncs::On);
    EXPECT_EQ(settings.video.FrameRate, "30FPS");
    EXPECT_EQ(settings.graphics.Shadows, GraphicsData::Levels::Low);
    EXPECT_EQ(log.Count("the default stays"), 3);
}

TEST_F(PreferenceRecords, BothFormsReadBackAlikeAndEnumerationsAreNumbers) {
    SettingsData settings;
    settings.version = "1.2.3";
    settings.video.VSync = VideoData::VSyncs::Half;
    settings.audio.MusicVolume = 0.1f;
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact);
        ASSERT_TRUE(Utils::SaveJSON("Settings", settings, compact));
        const std::string text = Preferences::GetString("Settings");
        EXPECT_EQ(text.find('\n') == std::string::npos, compact);
        // An enumeration is stored as its number, so Half appears as 2. Only the indented form has
        // a space after the colon.
        EXPECT_NE(text.find(compact ? R"("VSync":2)" : R"("VSync": 2)"), std::string::npos);
        // The load gets the opposite flag to the save, and the record still reads back the same.
        EXPECT_EQ(ToJson(Utils::LoadJSON<SettingsData>("Settings", !compact)), ToJson(settings));
    }
}

TEST_F(PreferenceRecords, AnOlderLayoutKeepsTheNewFieldsAtTheirDefaults) {
    // Both the record and its progress part are incomplete; fields missing at either level keep
    // their defaults.
    Preferences::SetString("Profile", R"({"version": "0.9", "progress": {"money": 7}})");
    const UserData profile = Utils::LoadJSON<UserData>("Profile");
    EXPECT_EQ(profile.progress.money, 7);
    EXPECT_EQ(profile.progress.level, 1);
    EXPECT_EQ(profile.progress.unlockedVehicles, std::vector<std::string>{"A7"});
    EXPECT_EQ(profile.details.name, "Guest");
}

TEST_F(PreferenceRecords, ASaveThatCannotReachTheDiskSaysSo) {
    std::filesystem::create_directory(folder.Path() / "preferences.json");  // a file cannot replace it
    EXPECT_FALSE(Utils::SaveJSON("Settings", SettingsData{}));
}

TEST_F(PreferenceRecords, GameFilesReadJsonIntoTheRequestedRecordOnly) {
    folder.Write("Profile.json", R"({"progress": {"money": 12}})");
    // Appending an empty name leaves a separator at the end of the path, ready for the file name.
    const std::string path = (folder.Path() / "").string();
    EXPECT_EQ(GameFiles::Load<UserData>(path, "Profile.json").progress.money, 12);
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    folder.Write("Binary.dat", std::string("\x00\x01\xff", 3));
    // A file that is unreadable or missing raises an error, unlike a missing key in the store,
    // which gives the defaults.
    EXPECT_NE(ErrorOf([&] { GameFiles::Load<UserData>(path, "Binary.dat"); }), "");
    EXPECT_NE(ErrorOf([&] { GameFiles::Load<UserData>(path, "Missing.json"); }), "");
}

TEST_F(PreferenceRecords, GameFilesKeepRecordsInTheStore) {
    UserSelectedWeapons weapons;
    weapons.primary = "Laser";
    EXPECT_TRUE(GameFiles::Save("", "Weapons", weapons));
    // The load by name alone finds what was saved with an empty folder.
    EXPECT_EQ(GameFiles::Load<UserSelectedWeapons>("Weapons").primary, "Laser");
    EXPECT_EQ(GameFiles::Load<UserSelectedWeapons>("Nothing").primary, "MachineGun");
    GameFiles::CheckAndCreateFolder("UserData");
    // The relative name is created under the data folder, which the fixture set to the scratch
    // folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "UserData"));
}

}  // namespace
