/*
 * Sets values through the static Preferences calls and judges them by the text of preferences.json
 * in a scratch folder. The fixture names that folder as the data folder before it installs the
 * platform. A set value stays in memory until the game goes to the background, quits or exits, and
 * the tests trigger each of these in turn and read the file back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "support/Isolation.h"
#include "support/TestSupport.h"

// The game sets preferences and rarely flushes them itself: they must reach the disk when the player leaves,
// however the program is left.

namespace {

struct PreferencesTest : testing::Test {
    PreferencesTest() {
        Application::SetDataFolder(folder.Path());
        InstallPlatform();
    }

    // An absent file reads as empty text, which is how a test sees that nothing has been written
    // yet.
    std::string Stored() const {
        std::error_code error;
        const auto file = folder.Path() / "preferences.json";
        return std::filesystem::exists(file, error) ? ReadFile(file) : "";
    }

    ScratchFolder folder;
};

}  // namespace

TEST_F(PreferencesTest, ReadDefaultsForMissingKeysAndKeysOfAnotherKind) {
    Preferences::SetInt("laps", 3);
    EXPECT_EQ(Preferences::GetInt("laps", 1), 3);
    // The key holds an integer, so a request for another kind gets the caller's default and not a
    // converted 3.
    EXPECT_EQ(Preferences::GetFloat("laps", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("laps", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("missing"));
}

TEST_F(PreferencesTest, AreWrittenOnGoingToTheBackgroundAndOnQuitting) {
    Preferences::SetInt("laps", 3);
    EXPECT_EQ(Stored(), "");
    Scene::AnnounceBackground(false);
    EXPECT_EQ(Stored(), "");
    Scene::AnnounceBackground(true);
    EXPECT_TRUE(Contains(Stored(), "\"laps\": 3")) << Stored();
    Preferences::SetString("name", "Ash");
    Scene::AnnounceQuit();
    EXPECT_TRUE(Contains(Stored(), "\"name\": \"Ash\"")) << Stored();
}

TEST_F(PreferencesTest, AreWrittenWhenTheProgramEndsWithoutAFlush) {
    // The exit has to happen in a child, since it would end the test run itself. The returned text
    // appears only if exit came back.
    EXPECT_EQ(RunInChild([] {
                  Preferences::SetFloat("volume", 0.25f);
                  std::exit(0);
                  return std::string("exit returned");
              }),
              "");
    EXPECT_TRUE(Contains(Stored(), "\"volume\": 0.25")) << Stored();
}
