/*
 * Checks the static Interface facade against small canvases whose pages each test names for its
 * fixture. Calls go through Interface, and the outcome is read from three places: the list of
 * active pages, the pages' own active switches and the events that the fixture records. The list
 * and the switches can disagree, which several tests bring about on purpose. Tests of mode pages
 * also set the current challenge first, because the facade picks the child page from it.
 */
#include "InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/ui/UiText.h"
#include "interface/Interface.h"
#include "interface/hud/CountDownWeapons.h"
#include "interface/hud/GameModePanels.h"
#include "support/TestSupport.h"

namespace {
// Returns a copy, so a list taken earlier does not follow later changes. It needs a live fixture,
// since it goes through the current interface.
std::vector<std::string> Open() {
    return Interface::currentInterface->activePanels;
}
}  // namespace

TEST(InterfaceFacade, KeepsOneEntryPerOpenPageAndClosesAllButTheKeptOnes) {
    InterfaceFixture ui({"Main", "Bars", "Debug", "Achievement"});
    EXPECT_EQ(Interface::currentInterface, ui.canvas);

    Interface::SetPanelActive("Main", true);
    // The repeated call must add neither a second entry nor a second pair of Main events to the
    // record read below.
    Interface::SetPanelActive("Main", true);
    Interface::SetPanelActive("Debug", true);
    Interface::SetPanelActive("Achievement", true);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main", "Debug", "Achievement"}));
    EXPECT_EQ(ui.Take(),
              (std::vector<std::string>{"Main.Open", "Main.Sequence", "Debug.Open", "Debug.Sequence",
                                        "Achievement.Open", "Achievement.Sequence"}));

    // A page closed behind the facade's back is still listed, and closing it again is harmless.
    ui.canvasObject->Find("Achievement")->SetActive(false);
    Interface::CloseAll();
    EXPECT_EQ(Open(), (std::vector<std::string>{"Debug"}));
    EXPECT_TRUE(Interface::IsPanelActive("Debug"));
    EXPECT_FALSE(Interface::IsPanelActive("Main"));
    // Achievement was closed twice, once directly and once by CloseAll, yet it reports a single
    // Close. The events of the opening are gone because the earlier Take emptied the record.
    EXPECT_EQ(ui.Take(), (std::vector<std::string>{"Achievement.Close", "Main.Close"}));
}

TEST(InterfaceFacade, AMissingPageIsAWarningThatLeavesTheListAlone) {
    InterfaceFixture ui({"Main"});
    Interface::SetPanelActive("Main", true);
    // Capturing starts after the valid page is open, so the two warnings can come only from the
    // calls that follow.
    LogCapture log;
    EXPECT_EQ(Interface::SetPanelActive("Nowhere", true), nullptr);
    EXPECT_FALSE(Interface::IsPanelActive("Nowhere"));
    EXPECT_EQ(Interface::GetPanel("Nowhere"), nullptr);
    EXPECT_TRUE(log.Has("[InterfaceScript] SetPanelActive: Nowhere cannot be found."));
    EXPECT_TRUE(log.Has("[InterfaceScript] GetPanel: Nowhere cannot be found."));
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main"}));
}

TEST(InterfaceFacade, ShowingAPageClosesTheOthersButResultsFailedKeepsTheBanner) {
    InterfaceFixture ui({"Main", "Bars", "Progress", "Results", "ResultsFailed", "Failed"});
    Interface::SetPanelActive("Main", true);
    // Main is closed and three pages open in its place, with the shared Bars and Progress listed
    // before the result itself.
    Interface::ShowResultsVictory();
    EXPECT_EQ(Open(), (std::vector<std::string>{"Bars", "Progress", "Results"}));

    Interface::CloseAll();
    // Opened before the results, the banner keeps its place at the front of the list, where Main
    // was dropped above.
    Interface::SetPanelActive("Failed", true);
    Interface::ShowResultsFailed();
    EXPECT_EQ(Open(), (std::vector<std::string>{"Failed", "Bars", "Progress", "ResultsFailed"}));
}

// The mode pages of one challenge never show beside those of the next, however the last one ended.
TEST(InterfaceFacade, GameModesShowsOnlyTheChildOfTheCurrentChallenge) {
    InterfaceFixture ui({"GamePanel", "GameModes", "Achievement"});
    const Handle<SceneObject> modes = ui.canvasObject->Find("GameModes");
    for (const char* name : {"Menu", "Battle", "Team", "Boss", "Credits", "EndBoss"})
        ui.AddPage(name, modes.Get());
    SceneObject::Create("InterfaceTimerBackground", ui.canvasObject->Find("GamePanel").Get());
    // Reads the children's own switches, so a child left on inside a closed container would still
    // be reported.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Handle<SceneObject>& child : modes->Children()) {
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    };

    // The index outranks the type: a Credits child exists, but challenge 37 must show EndBoss
    // instead.
    Challenges::currentChallengeData.index = 37;
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Credits;
    Interface::ShowGameModePanel();
    EXPECT_EQ(shown(), (std::vector<std::string>{"EndBoss"}));
    Interface::SetPanelActive("Achievement", true);
    // Hiding the game panel switches off the mode child as well, while the unrelated Achievement
    // page stays open.
    Interface::HideGamePanel();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(Open(), (std::vector<std::string>{"Achievement"}));

    Challenges::currentChallengeData.index = 4;
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Interface::ShowGamePanel();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Battle"}));
    EXPECT_TRUE(ui.canvasObject->Find("GamePanel/InterfaceTimerBackground")->IsActiveSelf());

    // A pause closes only the container; on resume the child is chosen afresh.
    Interface::CloseAll();
    // Only the type changes, the index stays 4. Battle was showing before the pause, so a child
    // that was not switched off would appear beside Team.
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Team;
    Interface::ShowGamePanel();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Team"}));

    // For this type the container is closed altogether, even though a Boss child exists and Team
    // had it open a moment ago.
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Boss;
    Interface::ShowGamePanel();
    EXPECT_FALSE(Interface::IsPanelActive("GameModes"));

    Challenges::currentChallengeData.index = 0;
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Menu;
    Interface::ShowGamePanel();
    // The same background was on for the Battle challenge, so showing the game panel has to switch
    // it off here, not merely leave it alone.
    EXPECT_FALSE(ui.canvasObject->Find("GamePanel/InterfaceTimerBackground")->IsActiveSelf());
}

TEST(InterfaceFacade, TheSpecialWeaponPageShowsTheWeaponsPairAlone) {
    InterfaceFixture ui({"SpecialWeapons"});
    const Handle<SceneObject> page = ui.canvasObject->Find("SpecialWeapons");
    for (const char* name : {"SpecialTurret", "SpecialNoise", "SpecialTank", "HudTurretMachineGun",
                             "HudRedeemer", "HudTurretTank"}) {
        // All six start switched off, so whatever is found on later was switched on by the facade.
        SceneObject::Create(name, page.Get())->SetActive(false);
    }
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Handle<SceneObject>& child : page->Children()) {
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    };
    // The weapon's name selects two children, here SpecialTank and HudTurretTank; the names do not
    // match, so a new weapon needs its own pairing.
    Interface::ShowSpecialWeaponHud("MainGun");
    EXPECT_EQ(shown(), (std::vector<std::string>{"SpecialTank", "HudTurretTank"}));
    // Closed by a pause rather than by the weapon: the next weapon must not inherit the tank's view.
    Interface::CloseAll();
    Interface::ShowSpecialWeaponHud("MobileRedeemer");
    EXPECT_EQ(shown(), (std::vector<std::string>{"SpecialNoise", "HudRedeemer"}));
    Interface::HideSpecialWeaponHud("MobileRedeemer");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(page->IsActiveSelf());

    // An unknown weapon still opens the page, but with no child on it, and the last weapon's pair
    // does not come back.
    Interface::ShowSpecialWeaponHud("Unknown");
    EXPECT_TRUE(page->IsActiveSelf());
    EXPECT_TRUE(shown().empty());
}

TEST(InterfaceFacade, TheCountDownShowsItsPlatesAndClosesAtZero) {
    InterfaceFixture ui({"Countdown"});
    const Handle<SceneObject> page = ui.canvasObject->Find("Countdown");
    const Handle<SceneObject> ready = SceneObject::Create("CountDownGetReadyBg", page.Get());
    const Handle<SceneObject> go = SceneObject::Create("CountDownGoBg", page.Get());
    // The rows run in order on one page, each starting from what the last one left. At 1 the go
    // plate joins the ready plate, and at 0 only the page closes: both plates keep their own
    // switches on.
    const struct {
        int second;
        bool open, ready, go;
    } cases[] = {
        {3, true, true, false}, {2, true, true, false}, {1, true, true, true}, {0, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        Interface::CountDown(c.second);
        EXPECT_EQ(Interface::IsPanelActive("Countdown"), c.open);
        EXPECT_EQ(ready->IsActiveSelf(), c.ready);
        EXPECT_EQ(go->IsActiveSelf(), c.go);
    }
    // Counting again after zero must reopen the page that the last row closed.
    Interface::CountDown(5);
    EXPECT_TRUE(Interface::IsPanelActive("Countdown"));
}

TEST(InterfaceFacade, VisibilityIsTheCanvasSwitchAndClosesNothing) {
    InterfaceFixture ui({"Main"});
    Interface::SetPanelActive("Main", true);
    // Main stays in the list while the canvas is hidden, so IsPanelActive tells whether a page is
    // open, not whether it can be seen.
    Interface::SetVisibility(false);
    EXPECT_FALSE(Interface::GetVisibility());
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
    Interface::SetVisibility(true);
    EXPECT_TRUE(Interface::GetVisibility());
}

// The weapons count-down page was only ever closed, so its texts never showed; a pause between the seconds
// closes it again.
TEST(InterfaceFacade, TheWeaponsCountDownShowsEachSecondEvenAfterAPause) {
    InterfaceFixture ui({"CountdownWeapons"});
    const Handle<SceneObject> page = ui.canvasObject->Find("CountdownWeapons");
    const Handle<CountDownWeapons> countDown = page->Add<CountDownWeapons>();
    // The bare page has no links of its own, so the controller, the text and the canvas's
    // reference back are joined by hand before the first second is counted.
    countDown->controller = ui.canvas;
    countDown->textCountDown = SceneObject::Create("Text", page.Get())->Add<UiText>();
    ui.canvas->countDownWeapons = countDown;

    Interface::WeaponsCountDown(3);
    EXPECT_TRUE(Interface::IsPanelActive("CountdownWeapons"));
    EXPECT_EQ(countDown->textCountDown->text, "3 SEC TO WEAPONS HOT");
    Interface::CloseAll();
    Interface::WeaponsCountDown(2);
    EXPECT_TRUE(Interface::IsPanelActive("CountdownWeapons"));
    EXPECT_EQ(countDown->textCountDown->text, "2 SEC TO WEAPONS HOT");
    Interface::WeaponsCountDown(0);
    EXPECT_FALSE(Interface::IsPanelActive("CountdownWeapons"));
    // A number above the count must not open the page; the ordinary count-down, by contrast, does
    // open at 5.
    Interface::WeaponsCountDown(7);
    EXPECT_FALSE(Interface::IsPanelActive("CountdownWeapons"));
}

TEST(InterfaceFacade, TheFinalesBossPageWaitsForTheFinaleScript) {
    InterfaceFixture ui({"GameModes"});
    const Handle<SceneObject> page = SceneObject::Create("EndBoss", ui.canvasObject->Find("GameModes").Get());
    // Switched off before the script is added and its texts are linked, so the page is first
    // opened by the facade, with everything in place.
    page->SetActive(false);
    const Handle<EndBossPanelScript> boss = page->Add<EndBossPanelScript>();
    boss->textTimer = SceneObject::Create("Timer", page.Get())->Add<UiText>();
    boss->bossName = SceneObject::Create("Name", page.Get())->Add<UiText>();
    Challenges::currentChallengeData.index = ChallengeData::finaleIndex;
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Credits;
    Interface::ShowGameModePanel();
    // The page is open but no finale script exists yet; its updates must cope with that and leave
    // the name empty.
    RunFrames(2);
    EXPECT_EQ(boss->bossName->text, "");

    const Handle<Challenge37Script> finale = SceneObject::Create("_Challenge37")->Add<Challenge37Script>();
    Challenge37Script::instance = finale;
    finale->bossName = "Crusher";
    // Just under a minute, to show that the text is cut and not rounded up: 59.99 reads 0:59|99
    // and not 1:00|00.
    finale->bossTimer = 59.99f;
    RunFrames(2);
    EXPECT_EQ(boss->bossName->text, "CRUSHER");
    EXPECT_EQ(boss->textTimer->text, "0:59|99");
}
