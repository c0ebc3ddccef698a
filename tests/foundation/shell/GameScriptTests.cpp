/*
 * Runs the game's start from the authored starting scene and checks the order of its steps, what
 * survives a scene load, and how bad data stops it. StartFixture copies the content into a scratch
 * folder and points the player's data there too, so a test may overwrite files before calling
 * StartScene. The tests of Game, Managers and Utils mostly work without that content and call the
 * static functions directly. Much is judged by captured log lines, so a capture has to exist
 * before the step it watches.
 */
#include <nlohmann/json.hpp>
#include "app/Wiring.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/Data.h"
#include "foundation/FoundationComponents.h"
#include "foundation/Game.h"
#include "foundation/Managers.h"
#include "foundation/Pools.h"
#include "foundation/Settings.h"
#include "foundation/TimeLord.h"
#include "foundation/Utils.h"
#include "foundation/data/DataScript.h"
#include "foundation/shell/GameScript.h"

#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "support/Isolation.h"
#include "support/TestSupport.h"

namespace {

// Builds minimal sections: for "Physics" the lines are Physics_Begin, x 1 and Physics_End.
std::string Sections(std::initializer_list<const char*> aNames) {
    std::string text;
    for (const char* name : aNames) text += fmt::format("{0}_Begin\nx 1\n{0}_End\n", name);
    return text;
}

// The baked content with its starting scene, completed with any data sections that the content does not
// hold yet, so that the start can run through.
class StartFixture : public testing::Test {
protected:
    // The copy is completed before InstallGame is given its folder, so the start finds every
    // section it reads.
    StartFixture() {
        std::filesystem::copy(ContentFolder(), folder.Path() / "Content",
                              std::filesystem::copy_options::recursive);
        Complete("SharedData",
                 {"Weapons", "SpecialWeapons", "Projectiles", "Turrets", "AreaDamage", "Explosions",
                  "LightFlashes", "Impacts", "Cameras", "CamerasRace", "CameraMouseSettings", "RubberBand",
                  "Physics", "Destructibles", "PickUps", "Status", "Upgrades"});
        Complete("VehicleData", {"VehicleData", "VehicleGeneral", "VehicleUpgrades", "VehicleWeapons",
                                 "VehicleSettings", "VehicleAISettings"});
        Complete("ChallengeData", {"ChallengeData"});
        WriteBareGarage(folder, "Content");
        // Keeps the player's records inside the scratch folder, where the tests can look for them
        // and where they vanish with it.
        Application::SetDataFolder(folder.Path() / "Player");
        InstallGame(folder.Path() / "Content");
    }

    // Adds only the sections that a file does not hold, so real data is kept as it is. A file that
    // does not exist is treated as empty and created.
    void Complete(std::string_view aFile, std::initializer_list<const char*> aSections) const {
        const std::filesystem::path path = folder.Path() / "Content" / "Data" / fmt::format("{}.txt", aFile);
        std::string text = std::filesystem::exists(path) ? ReadFile(path) : std::string();
        for (const char* name : aSections) {
            // Looks for the marker anywhere in the text, so a name that ends another name must
            // come first in the list. Weapons stands before SpecialWeapons for this reason:
            // SpecialWeapons_Begin also contains Weapons_Begin.
            if (!Contains(text, fmt::format("{}_Begin", name))) text += Sections({name});
        }
        WriteFile(path, text);
    }

    // Two frames give the loaded objects time to start before a test looks at them.
    void StartScene() {
        Scene::Load("Start");
        RunFrames(2);
    }

    ScratchFolder folder;
};

}  // namespace

TEST_F(StartFixture, StartsTheFoundationInOrderAndOpensTheFirstScreen) {
    LogCapture log;
    StartScene();
    const std::vector<std::string> expected{"[Game] Initialize()", "[TimeLord] Available...",
                                            "[Game] Start(). Starting game...",
                                            "[Game] Start(). Starting Challenge 'scene'."};
    // Only the expected lines are collected, in the order they were logged. Other messages may
    // come between them, but a swapped, missing or repeated step makes the lists differ.
    std::vector<std::string> seen;
    for (const std::string& line : log.lines) {
        if (std::ranges::find(expected, line) != expected.end()) seen.push_back(line);
    }
    EXPECT_EQ(seen, expected) << testing::PrintToString(log.lines);
    EXPECT_TRUE(Data::initialized);
    EXPECT_TRUE(TimeLord::initialized);
    EXPECT_TRUE(Settings::initialized);
    EXPECT_EQ(Game::details.name, "Gristmoor");  // from the authored starting scene
    EXPECT_EQ(Game::state.currentState, GameStateData::States::Gaming);
    ASSERT_TRUE(Game::script);
    EXPECT_TRUE(Game::script->initialized);
    EXPECT_TRUE(Game::parentObject->Get<GameScript>());
    EXPECT_FALSE(Application::QuitRequested());
}

// The second scene holds nothing but a road, so the start object and the managers can only be
// found if they outlived the load.
TEST_F(StartFixture, KeepsTheStartObjectThroughSceneLoads) {
    StartScene();
    folder.Write("Content/Scenes/Track1.scene", R"({"objects": [{"name": "Road"}]})");
    Resources::SetRoot(folder.Path() / "Content");
    Scene::Load("Track1");
    RunFrames(2);
    EXPECT_TRUE(Scene::Find("GameScript"));
    EXPECT_TRUE(Scene::Find("_Data"));
    EXPECT_TRUE(Scene::Find("_TimeLord"));
}

TEST_F(StartFixture, EndsTheRunBeforeThePlayersRecordsOnBadData) {
    // Replaces the completed file with one whose second line opens a bracket and never closes it.
    // The message has to name both the file and that line.
    folder.Write("Content/Data/ChallengeData.txt", "ChallengeData_Begin\nChallenge0 [#a: 1\n");
    LogCapture log;
    StartScene();
    EXPECT_TRUE(
        log.Has("[GameScript] The game cannot start: Data/ChallengeData.txt, line 2: Did not read ]"));
    EXPECT_TRUE(Application::QuitRequested());
    // The run ends with its own failure status, so whoever launched the game can tell this from a
    // normal exit.
    EXPECT_EQ(Application::ExitCode(), GameScript::failureStatus);
    EXPECT_FALSE(Settings::initialized);  // the start never ran
    EXPECT_FALSE(log.Has("[Game] Start()"));
    EXPECT_FALSE(TimeLord::initialized);
    // The data is read before the settings, so a failed start leaves no preferences file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Player" / "preferences.json"));
}

// The scene file itself sets the flag to true. The script then takes its work as done, and neither
// the data nor the settings are prepared.
TEST_F(StartFixture, DoesNothingForAStartObjectThatIsAlreadyInitialised) {
    folder.Write(
        "Content/Scenes/Start.scene",
        R"({"objects": [{"name": "GameScript", "components": [{"class": "GameScript", "initialized": true}]}]})");
    Resources::SetRoot(folder.Path() / "Content");
    LogCapture log;
    StartScene();
    EXPECT_FALSE(log.Has("[Game] Initialize()"));
    EXPECT_FALSE(Data::initialized);
    EXPECT_FALSE(Settings::initialized);  // nor does it start the game
}

// Calls Start directly with the scene preset. The preloader replaces the challenge, but the state
// still ends as Gaming.
TEST(Game, OpensThePreloaderInsteadOfAChallenge) {
    Game::state.currentScene = GameStateData::Scenes::Preloader;
    LogCapture log;
    Game::Start();
    EXPECT_TRUE(log.Has("[Game] Start(). Starting Preloader 'scene'."));
    EXPECT_FALSE(log.Has("Starting Challenge"));
    EXPECT_EQ(Game::state.currentState, GameStateData::States::Gaming);
}

// The scale from before the pause is not remembered: 0.3 becomes 0 and then 1. Slow motion that
// should continue after a pause has to be set again.
TEST(Game, PausesAtScaleZeroAndAlwaysResumesAtFullSpeed) {
    Time::SetScale(0.3f);
    Game::Pause();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(Game::state.paused);
    Game::UnPause();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Game::state.paused);
}

// Without detection the authored values are kept, here Android and mobile. With it the platform
// becomes Standalone, or Unknown in the editor, and the mobile flag is cleared.
TEST(Game, DerivesThePlatformOnlyWhenAskedTo) {
    const struct {
        bool autoDetect, editor;
        GamePlatformData::SupportedPlatforms expected;
    } cases[] = {{false, false, GamePlatformData::SupportedPlatforms::Android},
                 {true, false, GamePlatformData::SupportedPlatforms::Standalone},
                 {true, true, GamePlatformData::SupportedPlatforms::Unknown}};
    for (const auto& c : cases) {
        const Handle<SceneObject> holder = SceneObject::Create("Holder");
        // Switched off before the script is added, so that the direct call to Initialize below is
        // the one being tested.
        holder->SetActive(false);
        const Handle<GameScript> script = holder->Add<GameScript>();
        script->platform.autoDetect = c.autoDetect;
        script->platform.currentPlatform = GamePlatformData::SupportedPlatforms::Android;
        script->platform.isMobile = true;
        Application::SetEditor(c.editor);
        Game::Initialize(*script);
        EXPECT_EQ(Game::platform.currentPlatform, c.expected);
        EXPECT_EQ(Game::platform.isMobile, !c.autoDetect);
    }
}

// The report appears although logging is off, as a single entry with line breaks inside. The log
// type must read Off again afterwards, so showing the report cannot leave logging switched on.
TEST(Game, WritesTheDeviceReportWhateverTheLogType) {
    Game::platform.logType = GamePlatformData::LogTypes::Off;
    LogCapture log;
    Utils::ShowSystemInfo();
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& report = log.lines[0];
    EXPECT_TRUE(report.starts_with("\nDEVICE INFO\nDevice Model: ")) << report;
    for (const char* part : {"\n\nGRAPHICS CARD INFO\n", "\n\nPROCESSOR INFO\nProcessor Count: ",
                             "\n\nMISC INFO\n", "Device Unique ID: ", "Vibration Support: False\n\n"})
        EXPECT_TRUE(Contains(report, part)) << part;
    EXPECT_EQ(Game::platform.logType, GamePlatformData::LogTypes::Off);
}

// A name finds its field whether or not its first letter is a capital, and a text starting with #
// is read as an HTML color. An unknown name raises no error but gives a color with full red and no
// green, easy to notice on screen.
TEST(Game, NamesItsColoursByFieldOrHtmlText) {
    GamePaletteData palette;
    palette.black = {0.1f, 0.1f, 0.1f, 1.0f};
    EXPECT_EQ(palette.GetColor("black").r, 0.1f);
    EXPECT_EQ(palette.GetColor("Black").r, 0.1f);
    EXPECT_EQ(palette.GetColor("#ff0000").g, 0.0f);
    EXPECT_EQ(palette.GetColor("#ff0000").r, 1.0f);
    const Color none = palette.GetColor("Teal");
    EXPECT_EQ(none.r, 1.0f);
    EXPECT_EQ(none.g, 0.0f);
    EXPECT_EQ(palette.GetAllColors(), (std::vector<std::string>{"Black", "White"}));
}

TEST(Managers, StartsThePoolsAfreshForEveryTrack) {
    Managers::Reset();  // harmless before the first start
    Managers::Initialize();
    ASSERT_TRUE(Pools::poolHolder);
    EXPECT_EQ(Pools::poolHolder->Name(), "_Pools");
    // A leftover key is enough here: the second Initialize has to drop it, so pools of one track
    // cannot reach the next.
    Pools::availablePools["Old_Prefab"] = nullptr;
    Managers::Initialize();
    EXPECT_TRUE(Pools::availablePools.empty());
}

// Losing focus is only logged. Gaining it compares the stored resolution with the current one and
// applies the stored one when they differ.
TEST_F(StartFixture, ReappliesTheStoredResolutionWhenFocusReturns) {
    StartScene();
    Settings::video.ScreenResolution = "800x600";
    LogCapture log;
    Scene::AnnounceFocus(false);
    EXPECT_TRUE(log.Has("[GameScript] OnApplicationFocus(). Focus was False"));
    EXPECT_FALSE(log.Has("Checking resolution"));
    Scene::AnnounceFocus(true);
    EXPECT_TRUE(log.Has("[GameScript] OnApplicationFocus(). Focus was True"));
    EXPECT_TRUE(log.Has("[GameScript] OnApplicationFocus() Checking resolution for workaround"));
    EXPECT_TRUE(log.Has("[GameScript] OnApplicationFocus() Resetting resolution!"));
    EXPECT_EQ(VideoData::CurrentResolution(), "800x600");
    // A fresh capture, because the first still holds the reset message. The resolutions now agree,
    // so the same event must not reset again.
    LogCapture again;
    Scene::AnnounceFocus(true);
    EXPECT_FALSE(again.Has("Resetting resolution!"));
}

// The holder is named after the class with an underscore in front. A second call finds that holder
// and adds another component to it, so repeated calls do not make more objects but do add up
// components. An unknown class gives an empty type from GetType and an error from
// CreateManagerObject.
TEST(Utils, AddsAManagerToItsHolderOrMakesTheHolder) {
    RegisterFoundationComponents();
    const Handle<SceneObject> holder = Utils::CreateManagerObject("DataScript");
    EXPECT_EQ(holder->Name(), "_DataScript");
    EXPECT_EQ(Utils::CreateManagerObject("DataScript").Get(), holder.Get());
    EXPECT_EQ(holder->GetAll<DataScript>().size(), 2u);
    EXPECT_FALSE(Utils::GetType("NoSuchScript"));
    EXPECT_EQ(ErrorOf([] { Utils::CreateManagerObject("NoSuchScript"); }),
              "No component class is named \"NoSuchScript\"");
}

TEST_F(StartFixture, WritesTheRecordsOnAFirstRunAndLoadsThemUnchangedOnTheSecond) {
    const std::filesystem::path store = folder.Path() / "Player" / "preferences.json";
    // One complete run: start, then close the preferences before the file is read. It returns no
    // text on success, so a failed start shows up as a message in the assertion.
    const auto run = [&] {
        StartScene();
        Preferences::Close();
        return Application::QuitRequested() ? std::string("the start failed") : std::string();
    };
    ASSERT_EQ(RunInChild(run), "");
    ASSERT_TRUE(std::filesystem::exists(store));
    const std::string first = ReadFile(store);
    const Json records = ParseJson(first);
    ASSERT_TRUE(records.contains("Settings") && records.contains("Profile")) << first;
    // Each record is stored as a text that itself holds JSON, so it has to be parsed a second
    // time.
    const Json profile = ParseJson(records["Profile"].get<std::string>());
    EXPECT_EQ(profile["version"], "1.0.0");  // the build's, from the starting scene
    EXPECT_EQ(ParseJson(records["Settings"].get<std::string>())["version"], "1.0.0");

    ASSERT_EQ(RunInChild(run), "");
    // The comparison is of the whole text, so a second start may not change even a version, an
    // order or a default in what the first one wrote.
    EXPECT_EQ(ReadFile(store), first);
}
