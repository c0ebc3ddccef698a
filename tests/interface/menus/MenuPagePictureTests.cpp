/*
 * Takes the small menu pages through each screen shape: set the resolution, show the page, check
 * its panels or texts and save a picture, in most tests ending with a click whose effect is
 * checked. BakedPage supplies the page and the clicks, while Interface holds which panels are
 * active. The language, the achievement list and the game data are globals, set before the loop
 * over the shapes. One loaded page serves all the shapes in a test, so each pass has to leave the
 * panels in a state the next can start from.
 */
#include "../BakedPages.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/KLocalization.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/achievements/AchievementPanelScript.h"
#include "support/TestSupport.h"

// The baked small pages and achievement pages, driven by the mouse at each screen shape, with a picture of
// each for a person to look at.

namespace {

// The player's language, as start-up applies it.
void ApplyLanguage() {
    // Set explicitly because a check below compares a description with its English wording.
    KLocalization::SetLanguage("English (US)");
}

void Picture(const char* aPage, const ScreenShape& aShape) {
    // Two frames run first, so that the capture shows the page after its latest change. A page
    // "Help" at 800 by 600 would be saved as Help-800x600.
    RunFrames(2);
    BakedPage::Save(Graphics::CaptureScreen(), fmt::format("{}-{}x{}", aPage, aShape.width, aShape.height));
}

}  // namespace

TEST(MenuPagePicture, HelpShowsEveryDeviceAndItsBackButtonLeadsToTheMainMenu) {
    BakedPage help("Help");
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::ShowHelp();
        for (const char* window : {"TouchWindow", "KeyboardWindow", "PadWindow"}) {
            EXPECT_TRUE(help.page->FindDescendant(window)->IsActive()) << window;
        }
        Picture("Help", s);
        help.ClickAt("HelpBackBtnText");
        // The main menu arrives through a fade, so the test waits for its full length and a little
        // more before looking.
        RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
        EXPECT_TRUE(Interface::IsPanelActive("Main"));
    }
}

TEST(MenuPagePicture, QuitCancelledByAClickReturnsToTheMainMenu) {
    BakedPage quit("Quit");
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::ShowQuit();
        Picture("Quit", s);
        quit.ClickAt("QuitNoBtn");
        // Unlike the help page's back button, the No button is checked with no wait for a fade.
        EXPECT_FALSE(Interface::IsPanelActive("Quit"));
        EXPECT_TRUE(Interface::IsPanelActive("Main"));
    }
}

TEST(MenuPagePicture, AchievementsListTheProfileAndResetAsksFirst) {
    BakedPage achievements("Achievements", {"Main", "Bars"});
    const Handle<SceneObject> confirmation = Loader::LoadChildObject("2D/MenuPages", "Confirmation");
    // Put on the same canvas as the achievements page and switched off, so that it appears only
    // when ShowConfirmation is called.
    confirmation->SetParent(achievements.ui.canvasObject.Get(), SceneObject::Keep::LocalPose);
    confirmation->SetActive(false);
    ApplyLanguage();
    auto& list = User::achievements.achievementsList;
    list.assign(12, AchievementData{});
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].limit = 10 * static_cast<int>(i + 1);
        // Every third entry from index 0 is full, and the others stand at 7 times their index,
        // which stays below the limit of 10 * (i + 1). Entry 2, for example, has 14 of 30 and
        // entry 3 has 40 of 40.
        list[i].progress = static_cast<int>(i % 3 == 0 ? list[i].limit : i * 7);
        list[i].completed = list[i].progress >= list[i].limit;
    }
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::ShowAchievements();
        EXPECT_EQ(achievements.page->FindDescendant("AchievementsStatus2Text")->Get<UiText>()->text,
                  KLocalization::Get("AchievementsStatus2Text") + " 7/20");
        // Rows 5 to 7 all count wins; their lines say which.
        EXPECT_EQ(achievements.page->FindDescendant("AchievementsDescription6Text")->Get<UiText>()->text,
                  "Win 12 team battles.");
        Picture("Achievements", s);
        Interface::ShowConfirmation();
        Picture("Confirmation", s);
        // The button sits under the confirmation, which hangs from the canvas and not from
        // achievements.page, so it is looked up there and passed as an object.
        achievements.ClickAt(*confirmation->FindDescendant("ConfirmationNoBtn"));
        EXPECT_TRUE(Interface::IsPanelActive("Achievements"));
    }
}

TEST(MenuPagePicture, TheAchievementBarSlidesInWithItsTexts) {
    BakedPage popUp("Achievement");
    ApplyLanguage();
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::SetPanelActive("Main", true);
        Interface::SetPanelActive("Achievement", true);
        popUp.page->Get<AchievementPanelScript>()->ShowAchievement(1);
        // Gives the bar time to slide in before the picture is taken.
        RunSeconds(0.5f);
        EXPECT_EQ(popUp.page->FindDescendant("AchievementHeaderText")->Get<UiText>()->text,
                  KLocalization::Get("AchievementsHeader1Text"));
        Picture("Achievement", s);
    }
}

// The leak checker's tracer crashes as this test's process exits, while the GL driver's threads wind down,
// though the test itself passes; the process asks it to stay off. Every other test keeps the check.
bool leakCheckOff = false;
// LeakSanitizer looks this hook up by its plain C name, so it needs C linkage and must stay
// outside the unnamed namespace. A non-zero result turns the check off.
extern "C" int __lsan_is_turned_off() {
    return leakCheckOff ? 1 : 0;
}

TEST(MenuPagePicture, UnlocksShowAWeaponOverTheResultsAndItsOkMovesOn) {
    // Stays set for the rest of the process, so other tests keep their leak check only when they
    // run in a process of their own.
    leakCheckOff = true;
    BakedPage unlocks("Unlocks", {"Results"});
    Data::Initialize();
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::SetPanelActive("Results", true);
        Interface::ShowUnlock("Weapon", "HeavyMachineGun");
        // Asked for while the weapon is still on show, so it has to wait its turn: its window is
        // expected only after the weapon's OK.
        Interface::ShowUnlock("Hp", "1");
        RunSeconds(0.4f);
        EXPECT_EQ(unlocks.page->FindDescendant("GunDescriptionText")->Get<UiText>()->text,
                  "HEAVY MACHINE GUN UNLOCKED!");
        Picture("UnlockWeapon", s);
        unlocks.ClickAt("UnlockWeaponOkBtnBg");
        RunSeconds(0.4f);
        // An ASSERT, because the rest of the pass clicks a button in this window.
        ASSERT_TRUE(unlocks.page->Find("UnlockHp")->IsActiveSelf());
        Picture("UnlockHp", s);
        unlocks.ClickAt("UnlockHpOkBtnBg");
        RunSeconds(0.4f);
        // The OK on the last unlock closes the panel, so the next shape starts with none waiting.
        EXPECT_FALSE(Interface::IsPanelActive("Unlocks"));
    }
}
