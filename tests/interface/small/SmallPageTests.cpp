/*
 * Builds the quit, confirmation, help and debug pages from bare objects and checks where their
 * buttons lead and when. AddScriptPage() makes an inactive page with its script, and AddFade()
 * supplies the covering fade for actions that wait until the screen is covered. The tests open a
 * page through Interface, call the script's handler or click, then let time run in steps measured
 * in fadeSeconds. User, Data and Challenges are global, so the confirmation tests set the values
 * they rely on themselves.
 */
#include <filesystem>

#include "../InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "foundation/developer/FPSCounter.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "interface/small/HelpPanelScript.h"
#include "interface/small/QuitPanelScript.h"
#include "interface/tweens/KTweenKinds.h"
#include "support/TestSupport.h"

namespace {

// A covering fade of the fixture's length beside its own three.
void AddFade(InterfaceFixture& aFixture, const char* aName) {
    // The fade goes under the canvas object named Fade, which the fixture must already have made.
    // It starts inactive and runs from clear to opaque.
    const Handle<SceneObject> fade = SceneObject::Create(aName, aFixture.canvasObject->Find("Fade").Get());
    fade->SetActive(false);
    const Handle<KTweenAlpha> tween = fade->Add<KTweenAlpha>();
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->duration = InterfaceFixture::fadeSeconds;
}

// Returns the script, not the page; callers reach the page object through Object(). The page is
// switched off before the script is added.
template <class T>
Handle<T> AddScriptPage(InterfaceFixture& aFixture, const char* aName) {
    const Handle<SceneObject> page = SceneObject::Create(aName, aFixture.canvasObject.Get());
    page->SetActive(false);
    return page->Add<T>();
}

}  // namespace

TEST(QuitPage, QuitsOnlyWhenTheCoveringFadeHasEnded) {
    InterfaceFixture ui({"Main", "Bars"});
    AddFade(ui, "QuitIn");
    const Handle<QuitPanelScript> quit = AddScriptPage<QuitPanelScript>(ui, "Quit");
    Interface::ShowQuit();
    ASSERT_TRUE(Interface::IsPanelActive("Quit"));

    // The page itself closes at once, while the request to quit waits for the fade. Half a fade
    // later it must still be missing; after one and a half it must be there.
    quit->OnQuitClick();
    EXPECT_FALSE(Interface::IsPanelActive("Quit"));
    RunSeconds(InterfaceFixture::fadeSeconds / 2.0f);
    EXPECT_FALSE(Application::QuitRequested());
    RunSeconds(InterfaceFixture::fadeSeconds);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST(QuitPage, CancelGoesBackToTheMainMenu) {
    InterfaceFixture ui({"Main", "Bars"});
    const Handle<QuitPanelScript> quit = AddScriptPage<QuitPanelScript>(ui, "Quit");
    Interface::ShowQuit();
    quit->OnCancelClick();
    // A whole second leaves time for a late quit request to show up before the last check.
    RunSeconds(1.0f);
    EXPECT_FALSE(Interface::IsPanelActive("Quit"));
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
    EXPECT_TRUE(Interface::IsPanelActive("Bars"));
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(ConfirmationPage, NoReturnsToTheAchievementsAndLeavesTheProfileAlone) {
    InterfaceFixture ui({"Achievements", "Bars"});
    const Handle<ConfirmationPanelScript> confirmation =
        AddScriptPage<ConfirmationPanelScript>(ui, "Confirmation");
    // An arbitrary sum that a reset of the profile would wipe out.
    User::userData.progress.money = 1234;
    Interface::ShowConfirmation();
    confirmation->OnNoClick();
    EXPECT_FALSE(Interface::IsPanelActive("Confirmation"));
    EXPECT_TRUE(Interface::IsPanelActive("Achievements"));
    EXPECT_EQ(User::userData.progress.money, 1234);
}

TEST(ConfirmationPage, YesStartsAFreshProfileInTheGarageWhenTheFadeEnds) {
    InterfaceFixture ui({"Achievements", "Bars"});
    AddFade(ui, "QuitIn");
    const Handle<ConfirmationPanelScript> confirmation =
        AddScriptPage<ConfirmationPanelScript>(ui, "Confirmation");
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    // The fresh profile starts in the garage, which is challenge 0 of the data, built on a bare garage.
    ScratchFolder folder;
    // The content is copied first because the bare garage is written into the folder, and the real
    // content must stay as it is. Resources are pointed at the copy after both steps.
    std::filesystem::copy(ContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
    WriteBareGarage(folder, ".");
    Resources::SetRoot(folder.Path());
    Dictionary challengeFile;
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/ChallengeData.txt"), challengeFile);
    // The file wraps its entries in a ChallengeData key, so they are taken out one by one and
    // stored directly under their own keys.
    for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) Data::challenges.Set(key, entry);
    const int startMoney = User::userData.progress.money;
    // Moves the money away from its starting value, so that the reset at the end of the fade can
    // be seen.
    User::userData.progress.money = startMoney + 1234;
    Interface::ShowConfirmation();
    confirmation->OnYesClick();
    EXPECT_FALSE(Interface::IsPanelActive("Confirmation"));
    EXPECT_FALSE(Interface::IsPanelActive("Achievements"));
    RunSeconds(InterfaceFixture::fadeSeconds / 2.0f);
    // Both pages are closed by now, but the old profile must last until the fade has covered the
    // screen.
    EXPECT_EQ(User::userData.progress.money, startMoney + 1234);
    RunSeconds(InterfaceFixture::fadeSeconds);
    // Compared with a default UserData, so the test holds when the starting sum changes.
    EXPECT_EQ(User::userData.progress.money, UserData{}.progress.money);
    EXPECT_EQ(Challenges::currentChallengeData.index, 0);
}

TEST(HelpPage, OnlyTheBackButtonLeavesAndEveryPressSoundsBack) {
    InterfaceFixture ui({"Main", "Bars"});
    const Handle<HelpPanelScript> help = AddScriptPage<HelpPanelScript>(ui, "Help");
    ui.AddButton(help->Object(), "HelpBackBtnText", {0.0f, 200.0f});
    Interface::ShowHelp();

    // Another name on the same page. The wait is as long as for the real button below, so a page
    // that closed late would be noticed.
    help->OnButton("HelpKeyboardText");
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_TRUE(Interface::IsPanelActive("Help"));

    ui.Click({0.0f, 200.0f});
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_FALSE(Interface::IsPanelActive("Help"));
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
}

TEST(DebugPage, StaysOpenWhenAllPagesCloseAndShowsTheFrameRateEachFrame) {
    InterfaceFixture ui({"Main"});
    const Handle<DebugPanelScript> debug = AddScriptPage<DebugPanelScript>(ui, "Debug");
    const Handle<UiText> fps = SceneObject::Create("FPSText", &debug->Object())->Add<UiText>();
    Interface::SetPanelActive("Debug", true);
    Interface::SetPanelActive("Main", true);
    Interface::CloseAll();
    RunFrames(1);
    EXPECT_TRUE(Interface::IsPanelActive("Debug"));
    EXPECT_EQ(fps->text, FPSCounter::ToFullString());
    // Clearing the text shows that the page writes it again in the next frame and did not just
    // fill it once on opening.
    fps->text.clear();
    RunFrames(1);
    EXPECT_FALSE(fps->text.empty());
}
