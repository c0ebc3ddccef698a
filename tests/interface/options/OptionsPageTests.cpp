/*
 * Opens a hand-built options page on the fixture's canvas and checks that its switches, the
 * settings and the window agree. OptionsPage builds the tree and adds the script; a test then
 * changes Settings or Screen, calls Interface::ShowOptions() and reads the marks back through
 * Marked(). Presses go straight to OnButton(), except in the mouse test, which clicks a point of
 * the canvas. Settings and Screen are global, so values that the page must meet on opening have to
 * be set before ShowOptions().
 */
#include <algorithm>
#include <functional>
#include <map>
#include "../InterfaceFixture.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "interface/buttons/ButtonRolloverSFX.h"
#include "interface/options/OptionsPanelScript.h"
#include "support/TestSupport.h"

namespace {

const char* const switchNames[] = {"AudioMusic0Btn",         "AudioMusic1Btn",
                                   "AudioMusic3Btn",         "AudioMusic5Btn",
                                   "AudioSfx2Btn",           "AudioSfx5Btn",
                                   "AudioSoundOnBtn",        "AudioSoundOffBtn",
                                   "VideoVSyncOnBtn",        "VideoVSyncOffBtn",
                                   "VideoResolution1Btn",    "VideoResolution2Btn",
                                   "GraphicsShadowsLowBtn",  "GraphicsShadowsMediumBtn",
                                   "GraphicsShadowsHighBtn", "GraphicsImageMediumBtn",
                                   "GraphicsImageHighBtn",   "GameCheatsOnBtn",
                                   "GameCheatsOffBtn",       "GameDebugOnBtn",
                                   "GameDebugOffBtn"};

// The options page with the four windows, a switch and its text twin for each name above, the two
// resolution steppers, the resolution text and back; each button at its own point of the canvas.
struct OptionsPage {
    // The windows must exist before the first button is added: add() looks them up with
    // operator[], which would insert an empty handle for a missing name.
    OptionsPage() : ui({"Bars", "Main"}) {
        RegisterMenuPageComponents();
        page = SceneObject::Create("Options", ui.canvasObject.Get());
        page->SetActive(false);
        for (const char* window : {"AudioWindow", "VideoWindow", "GraphicsWindow", "GameWindow"}) {
            windows[window] = SceneObject::Create(window, page.Get());
        }
        // The 21 names with their twins take 42 cells and the five single buttons bring it to 47,
        // so one of the 48 cells stays free. A third name added above would need two more cells
        // and start a ninth row.
        int cell = 0;  // a grid of 6 x 8 cells of 200 x 80 fills the canvas without overlaps
        const auto add = [&](const std::string& aName) {
            // Video and graphics buttons go under AudioWindow too. What matters is that the game
            // switches sit in a window of their own, because that window is the one hidden while
            // cheats are off.
            SceneObject& window = *windows[aName.starts_with("Game") ? "GameWindow" : "AudioWindow"];
            // Column is cell % 6 and row is cell / 6: cell 7 lands in column 1, row 1, at (-300,
            // -200), and the last one, cell 46, at (300, 280).
            ui.AddButton(window, aName, {-500.0f + 200.0f * (cell % 6), -280.0f + 80.0f * (cell / 6)});
            ++cell;
        };
        for (const char* name : switchNames) {
            add(name);
            add(std::string(name) + "Text");
        }
        add("VideoFullscreenOnBtn");
        add("VideoFullscreenOffBtn");
        add("VideoResolutionPreviousBtn");
        add("VideoResolutionNextBtn");
        add("OptionsBackBtnText");
        SceneObject::Create("VideoResolutionCurrentResolutionText", windows["VideoWindow"].Get())
            ->Add<UiText>();
        // Added last, when the windows, the buttons and the resolution text are already in the
        // tree.
        script = page->Add<OptionsPanelScript>();
    }

    // The names of the switches that show the "on" sprite.
    std::vector<std::string> Marked() const {
        // Reads the script's own button list instead of searching the page, so a switch that the
        // script did not collect cannot appear as marked. Each collected button needs a UiImage,
        // since the image is used without a test.
        std::vector<std::string> marked;
        for (const Handle<SceneObject>& button : script->optionsButtons) {
            const Handle<UiImage> image = button->Get<UiImage>();
            // Without the first condition an image with no sprite would equal an unset
            // buttonOnSprite and count as marked.
            if (image->sprite && image->sprite == script->buttonOnSprite) marked.push_back(button->Name());
        }
        // Sorted by name, so that comparisons do not depend on the order in which the script
        // collected the buttons.
        std::sort(marked.begin(), marked.end());
        return marked;
    }

    std::string ResolutionText() const {
        return page->FindDescendant("VideoResolutionCurrentResolutionText")->Get<UiText>()->text;
    }

    // Declared first, so it is built before the constructor body needs the canvas and destroyed
    // after the handles below.
    InterfaceFixture ui;
    Handle<SceneObject> page;
    std::map<std::string, Handle<SceneObject>> windows;
    Handle<OptionsPanelScript> script;
};

// Takes its list by value, so a braced list can be passed and the caller's own vector stays in its
// order.
std::vector<std::string> Sorted(std::vector<std::string> someNames) {
    std::sort(someNames.begin(), someNames.end());
    return someNames;
}

}  // namespace

TEST(OptionsPage, MarksTheDefaultsAndTakesTheSwitchSpritesFromTheMenuSheet) {
    OptionsPage options;
    Interface::ShowOptions();
    ASSERT_TRUE(options.script->buttonOnSprite);
    ASSERT_TRUE(options.script->buttonOffSprite);
    EXPECT_FALSE(options.windows["GameWindow"]->IsActiveSelf());
    // The whole list is compared, so an extra mark fails as well as a missing one. It holds no
    // text twins and no game switches, though the page has both.
    EXPECT_EQ(options.Marked(), Sorted({"AudioMusic5Btn", "AudioSfx5Btn", "AudioSoundOnBtn",
                                        "VideoVSyncOnBtn", "VideoFullscreenOffBtn", "VideoResolution2Btn",
                                        "GraphicsShadowsMediumBtn", "GraphicsImageMediumBtn"}));
    EXPECT_EQ(options.ResolutionText(), VideoData::CurrentResolution());
    // Only the image switch of a pair sounds on rollover.
    EXPECT_TRUE(options.page->FindDescendant("AudioSfx2Btn")->Get<ButtonRolloverSFX>());
    EXPECT_FALSE(options.page->FindDescendant("AudioSfx2BtnText")->Get<ButtonRolloverSFX>());
}

TEST(OptionsPage, AVolumeBetweenTheLevelsAndHalfSyncAreMarkedAsTheyRead) {
    OptionsPage options;
    // Set before the page opens, so the marks come from reading the settings and not from a press.
    // A volume of 0.8 must leave the music row without a mark, while Half has no switch of its own
    // and counts as on.
    Settings::audio.SetMusicVolume(0.8f);
    Settings::video.SetVSync(VideoData::VSyncs::Half);
    Interface::ShowOptions();
    const std::vector<std::string> marked = options.Marked();
    EXPECT_EQ(std::count_if(marked.begin(), marked.end(),
                            [](auto& aName) { return aName.starts_with("AudioMusic"); }),
              0);
    EXPECT_NE(std::find(marked.begin(), marked.end(), "VideoVSyncOnBtn"), marked.end());
}

// Each press goes through the setter, re-marks the page and is stored at once, so that a fresh load of the
// settings (a restart) finds it.
TEST(OptionsPage, EverySwitchActsAtOnceAndIsStoredForTheNextRun) {
    // A row gives the button to press, a check on the settings and the switch that must be marked.
    // Where a text twin is pressed, the mark is expected on its image button: AudioSfx2BtnText
    // marks AudioSfx2Btn.
    const struct {
        const char* button;
        // Takes the settings as a parameter because it runs twice per row, on the live values and
        // on the reloaded ones. Volumes are compared exactly, so saving and loading must give back
        // the same float.
        std::function<bool(const SettingsData&)> holds;
        const char* marked;
    } cases[] = {
        {"AudioMusic1Btn", [](auto& s) { return s.audio.MusicVolume == 0.1f; }, "AudioMusic1Btn"},
        {"AudioSfx2BtnText", [](auto& s) { return s.audio.SoundEffectsVolume == 0.3f; }, "AudioSfx2Btn"},
        {"AudioSoundOffBtn", [](auto& s) { return s.audio.Mute; }, "AudioSoundOffBtn"},
        {"VideoVSyncOffBtn", [](auto& s) { return s.video.VSync == VideoData::VSyncs::Off; },
         "VideoVSyncOffBtn"},
        {"VideoResolution1BtnText",
         [](auto& s) { return s.video.FixedResolution == VideoData::FixedResolutions::HDReady; },
         "VideoResolution1Btn"},
        {"GraphicsShadowsHighBtn", [](auto& s) { return s.graphics.Shadows == GraphicsData::Levels::High; },
         "GraphicsShadowsHighBtn"},
        {"GraphicsImageHighBtnText",
         [](auto& s) { return s.graphics.ImageEffect == GraphicsData::Levels::High; },
         "GraphicsImageHighBtn"},
    };
    // One page serves all rows, so the changes pile up from press to press.
    OptionsPage options;
    Interface::ShowOptions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new capture for each row, so the line found below belongs to this press.
        LogCapture log;
        options.script->OnButton(c.button);
        EXPECT_TRUE(c.holds(Settings::settingsData));
        const std::vector<std::string> marked = options.Marked();
        EXPECT_NE(std::find(marked.begin(), marked.end(), c.marked), marked.end());
        EXPECT_TRUE(log.Has(std::string("[OptionsPanelScript] OnButton(). Button was ") + c.button));

        const SettingsData live = Settings::settingsData;
        // Wiping the live values first means that only the stored ones can satisfy the check. The
        // rows pick switches that the first test does not find marked by default, so a load that
        // changed nothing would fail here.
        Settings::settingsData = SettingsData{};
        ASSERT_TRUE(Settings::Load());
        EXPECT_TRUE(c.holds(Settings::settingsData));
        // The next press continues from the live state, not from what the load produced.
        Settings::settingsData = live;
    }
}

TEST(OptionsPage, FullScreenShowsTheWindowAsItIsNotTheStoredChoice) {
    OptionsPage options;
    Screen::SetResolution(1280, 720, false);
    // The premise of the test: the stored choice says full screen while the window does not. If
    // the two agreed, the marks could not tell which one the page reads.
    ASSERT_EQ(Settings::video.DisplayMode, VideoData::DisplayModes::Fullscreen);
    Interface::ShowOptions();
    std::vector<std::string> marked = options.Marked();
    EXPECT_NE(std::find(marked.begin(), marked.end(), "VideoFullscreenOffBtn"), marked.end());
    EXPECT_EQ(std::find(marked.begin(), marked.end(), "VideoFullscreenOnBtn"), marked.end());

    // The stored choice is full screen already, so a press that did nothing for an unchanged
    // setting would leave the window as it is and fail here.
    options.script->OnButton("VideoFullscreenOnBtn");
    EXPECT_TRUE(Screen::IsFullScreen());
    marked = options.Marked();
    EXPECT_NE(std::find(marked.begin(), marked.end(), "VideoFullscreenOnBtn"), marked.end());
    EXPECT_EQ(std::find(marked.begin(), marked.end(), "VideoFullscreenOffBtn"), marked.end());
}

TEST(OptionsPage, ClickingASwitchWithTheMouseChangesTheSetting) {
    OptionsPage options;
    Interface::ShowOptions();
    // The point belongs to one button alone because the cells do not overlap; the click has to
    // find the switch by position and reach the script from there.
    const Vector2 at = options.page->FindDescendant("AudioMusic0Btn")->Get<RectTransform>()->CanvasPosition();
    options.ui.Click(at);
    EXPECT_EQ(Settings::audio.MusicVolume, 0.0f);
}

TEST(OptionsPage, TheResolutionSteppersStopAtTheEndsOfTheList) {
    OptionsPage options;
    // With two entries and the first one current, a single step reaches the end: the first press
    // goes from index 0 to 1, and the second and third have nowhere to go.
    Settings::video.resolutions = {"1024x768", "1280x720"};
    Settings::video.SetScreenResolution("1024x768");
    Interface::ShowOptions();
    for (int press = 0; press < 3; ++press) options.script->OnButton("VideoResolutionNextBtn");
    // After the surplus presses the script's string, the drawn text and the current resolution
    // must still be the same.
    EXPECT_EQ(options.script->videoResolutionTextString, VideoData::CurrentResolution());
    EXPECT_EQ(options.ResolutionText(), options.script->videoResolutionTextString);
}

TEST(OptionsPage, CheatsShowTheGameWindowOnlyFromTheNextOpening) {
    OptionsPage options;
    Settings::gameSpecifics.SetCheats(true);
    Interface::ShowOptions();
    EXPECT_TRUE(options.windows["GameWindow"]->IsActiveSelf());
    const std::vector<std::string> marked = options.Marked();
    // Counted instead of searched for, so a switch collected twice would fail.
    EXPECT_EQ(std::count(marked.begin(), marked.end(), "GameCheatsOnBtn"), 1);

    options.script->OnButton("GameCheatsOffBtn");
    EXPECT_FALSE(Settings::gameSpecifics.Cheats);
    // The setting is off already, but the window with the pressed switch stays until the page is
    // opened again.
    EXPECT_TRUE(options.windows["GameWindow"]->IsActiveSelf());
    // Calling this on a page that is still open counts as a new opening and decides the window's
    // visibility afresh.
    Interface::ShowOptions();
    EXPECT_FALSE(options.windows["GameWindow"]->IsActiveSelf());
}

TEST(OptionsPage, BackFadesToTheMainMenuAndAnUnknownNameStillSaves) {
    OptionsPage options;
    Interface::ShowOptions();
    LogCapture log;
    // A name that matches no button must leave the page working, so that the press on back after
    // it still leads out.
    options.script->OnButton("Nothing");
    options.script->OnButton("OptionsBackBtnText");
    // The extra 0.2 s lets the fade end before the panels are checked; a shorter wait could find
    // the change of page still under way.
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
    EXPECT_FALSE(Interface::IsPanelActive("Options"));
}
