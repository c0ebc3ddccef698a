/*
 * Opens the pages of the baked interface with sample data and captures them at three resolutions.
 * InstallInterface comes first in each test, because it installs the game and instantiates the
 * prefab behind Interface::currentInterface. The tests then fill static challenge, result and user
 * data, open a page and call Photograph, which resizes the screen, checks that the visible texts
 * lie on the canvas and takes the picture. Some tests also assert which rows, buttons or texts a
 * page shows, or that controls don't overlap.
 */
#include <cstdlib>

#include "app/Wiring.h"
#include "challenges/Challenges.h"
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "foundation/Data.h"
#include "foundation/KLocalization.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/hud/GamePanelScript.h"
#include "services/house/HouseAdCard.h"
#include "support/TestSupport.h"

// The baked interface as a player sees it, on screens from 4:3 to 21:9. Set INTERFACE_PICTURES to a folder to
// keep the pictures.

namespace {

struct Screenful {
    int width, height;
};
// The shapes are 16:9, 4:3 and roughly 21:9, so both a narrower and a wider screen than the first
// are covered.
constexpr Screenful screens[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

// Unlike InterfaceFixture, which makes its pages by hand, this brings in the real pages from the
// prefab. The event system is in place before them.
void InstallInterface() {
    InstallGame(ContentFolder());
    const Handle<SceneObject> events = SceneObject::Create("_EventSystem");
    events->Add<UiInputModule>();
    events->Add<EventSystem>();
    Resources::LoadObject("Prefabs/2D/Interface")->Instantiate();
    ASSERT_TRUE(Interface::currentInterface);
}

// Every text that shows lies wholly on the canvas.
void ExpectTextsOnScreen(const std::string& aPicture) {
    const Handle<Canvas> canvas = Interface::currentInterface->canvas;
    // The canvas has its origin in the middle, so its edges lie at plus and minus half its size.
    // The checks below allow half a unit beyond them for rounding: on a canvas 1280 wide, a text
    // may start at -640.5.
    const Vector2 half = canvas->Size() * 0.5f;
    canvas->ForEachGraphic([&](const ShownGraphic& aShown) {
        // The cast gives null for graphics that are not texts, so images may run off the canvas.
        // Texts with no alpha left are skipped too, since nobody can see them.
        if (!dynamic_cast<UiText*>(aShown.graphic) || aShown.alpha <= 0.0f) return;
        const Rect box = aShown.placement.CanvasBounds();
        EXPECT_GE(box.x, -half.x - 0.5f) << aPicture << ": " << aShown.graphic->Object().Path();
        EXPECT_LE(box.x + box.width, half.x + 0.5f) << aPicture << ": " << aShown.graphic->Object().Path();
        EXPECT_GE(box.y, -half.y - 0.5f) << aPicture << ": " << aShown.graphic->Object().Path();
        EXPECT_LE(box.y + box.height, half.y + 0.5f) << aPicture << ": " << aShown.graphic->Object().Path();
    });
}

// The caller opens the page once and the same open page goes through all the sizes, so it has to
// adapt while showing. Afterwards the screen stays at the last size, 2560 × 1080.
void Photograph(const std::string& aName) {
    for (const Screenful& screen : screens) {
        Screen::SetResolution(screen.width, screen.height, false);
        // Frames must run after the resize, so that the bounds measured and the picture taken
        // belong to the new size.
        RunFrames(2);
        const std::string picture =
            aName + "-" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        ExpectTextsOnScreen(picture);
        const Image image = Graphics::CaptureScreen();
        EXPECT_EQ(image.width, screen.width);
        // Without the variable getenv returns null and nothing is written, but the checks above
        // still run. With it, "Hud" at the first size is saved as "Hud-1280x720.png".
        if (const char* folder = std::getenv("INTERFACE_PICTURES"))
            image.SavePng(std::string(folder) + "/" + picture + ".png");
    }
}

}  // namespace

TEST(PagePictures, TheHudOfARace) {
    InstallInterface();
    Challenges::currentChallengeData.index = 4;
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Interface::ShowGamePanel();
    Interface::ShowStatus(StatusData{.name = "FinalLap", .priority = 1});
    Interface::WeaponsCountDown(2);
    // Either sign is enough: the interface counts the panel as active, or the panel's own object
    // is switched on.
    EXPECT_TRUE(Interface::IsPanelActive("GameModes/Battle") ||
                Interface::GetPanel("GameModes/Battle")->IsActiveSelf());
    Photograph("Hud");
}

// The driving pads and the key caps above them are pressed and read at a glance, so none may lie over
// another, on any screen shape.
TEST(PagePictures, TheHudsPadsAndKeyCapsKeepClearOfOneAnother) {
    InstallInterface();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Interface::ShowGamePanel();
    // Every pad shows, as once the weapons are armed and a special is picked up.
    Interface::GetPanel("GamePanel")->Get<GamePanelScript>()->weaponsEnabled = true;
    // The group is switched on along with its three buttons, because a child of an inactive object
    // would not show.
    const Handle<SceneObject> weapons = Interface::GetPanel("GamePanel/TouchPad/PadWeapons");
    for (const Handle<SceneObject>& pad :
         {weapons, weapons->Find("PadPrimaryBtn"), weapons->Find("PadSecondaryBtn"),
          weapons->Find("PadSpecialBtn")}) {
        pad->SetActive(true);
    }
    for (const Screenful& screen : screens) {
        Screen::SetResolution(screen.width, screen.height, false);
        RunFrames(2);
        // Collected anew for each screen, since the bounds change with its shape.
        std::vector<std::pair<std::string, Rect>> parts;
        Interface::currentInterface->canvas->ForEachGraphic([&](const ShownGraphic& aShown) {
            const SceneObject& object = aShown.graphic->Object();
            // Matches names such as "PadPrimaryBtn" but not the group "PadWeapons", whose box
            // surrounds its own buttons and would count as an overlap.
            const bool pad = object.Name().starts_with("Pad") && object.Name().ends_with("Btn");
            const bool cap = object.Name() == "Cap";
            if ((pad || cap) && aShown.alpha > 0.0f)
                parts.emplace_back(object.Path(), aShown.placement.CanvasBounds());
        });
        // Guards the pair check below, which would pass without testing anything if no pads or
        // caps were found.
        ASSERT_GE(parts.size(), 20u);
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const auto& [first, a] = parts[i];
                const auto& [second, b] = parts[j];
                // The comparisons are strict, so parts that merely share an edge pass: if one ends
                // at x = 80 and the next begins at 80, then 80 < 80 is false.
                const bool overlap = a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
                EXPECT_FALSE(overlap)
                    << screen.width << "x" << screen.height << ": " << first << " and " << second;
            }
        }
    }
    Photograph("HudPads");
}

TEST(PagePictures, TheCountDown) {
    InstallInterface();
    Interface::SetBars(true);
    Interface::CountDown(1);
    Photograph("CountDown");
}

TEST(PagePictures, APausedRaceAndABossFight) {
    InstallInterface();
    // This is a reference to the shared data, so the later change to Boss reaches the interface
    // directly, and the track name and awards set here remain in place for the second picture.
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge.index = 12;
    challenge.challengeType = ChallengeTypes::Team;
    challenge.trackName = "Rustbelt Yards";
    challenge.takeDowns = 10;
    challenge.prestigeTime = 95500;
    challenge.awards.money = 12500;
    challenge.awardsPrestige.money = 4000;
    Interface::ShowPause(Interface::PauseTypes::Challenge);
    Photograph("Pause");

    challenge.challengeType = ChallengeTypes::Boss;
    challenge.defaultTimeAsSeconds = 125.5f;
    Interface::ShowGamePanel();
    Interface::ShowGameModePanel();
    Photograph("Boss");
}

TEST(PagePictures, TheGaragePause) {
    InstallInterface();
    // Clears whatever an earlier test left in the static data.
    Challenges::currentChallengeData = {};
    Interface::ShowPause(Interface::PauseTypes::FreeRoam);
    Photograph("PauseTestDrive");
}

// A test drive pays nothing: its pause page shows how to leave instead of two empty money rows, and a
// challenge's pause brings the rows back.
TEST(PagePictures, ATestDrivesPauseHasNoEmptyRows) {
    InstallInterface();
    // The order matters, as all three cases use the same page: the second must show the rows the
    // first hid, and the third must hide them again.
    const struct {
        ChallengeTypes type;
        bool rows;
    } cases[] = {
        {ChallengeTypes::Menu, false}, {ChallengeTypes::Battle, true}, {ChallengeTypes::Menu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Challenges::currentChallengeData = {};
        Challenges::currentChallengeData.challengeType = c.type;
        Interface::ShowPause(c.type == ChallengeTypes::Menu ? Interface::PauseTypes::FreeRoam
                                                            : Interface::PauseTypes::Challenge);
        RunFrames(2);
        EXPECT_EQ(Interface::GetPanel("Pause/PausePanel/PausePrizeMoneyRow")->IsActiveSelf(), c.rows);
        EXPECT_EQ(Interface::GetPanel("Pause/PausePanel/PausePrestigeRow")->IsActiveSelf(), c.rows);
        EXPECT_EQ(Interface::GetPanel("Pause/PausePanel/PauseTestDriveText")->IsActiveSelf(), !c.rows);
    }
}

TEST(PagePictures, TheResultsOfAVictoryCountedUp) {
    InstallInterface();
    // The 4200 XP set below lie between the entries 3000 and 5000, so there are levels on both
    // sides of the player.
    Data::levels = {0, 1000, 3000, 5000, 7000};
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge.index = 36;  // the next is the finale
    challenge.challengeType = ChallengeTypes::Battle;
    challenge.trackName = "Cinder Flats";
    challenge.prestigeTime = 62000;
    Challenges::currentChallengeResultsData = {
        .bonusMoney = 1500, .prizeMoney = 10000, .prestigeMoney = 2500, .bonusXP = 400, .XP = 1600};
    User::progress.money = 54000;
    User::progress.XP = 4200;
    Interface::ShowResultsVictory();
    // Leaves time for the count-up to finish. The resume button must be showing by then, so a
    // longer count-up needs a longer run here.
    RunSeconds(16.0f);
    EXPECT_TRUE(Interface::GetPanel("Results/ResultsResumeBtn")->IsActiveSelf());
    Photograph("Results");
}

TEST(PagePictures, ADefeat) {
    InstallInterface();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Boss;
    Challenges::currentChallengeProgressData.state = ChallengeProgressData::States::Defeat;
    Interface::SetPanelActive("Failed", true);
    Interface::ShowResultsFailed();
    RunSeconds(0.5f);
    Photograph("Defeat");
}

TEST(PagePictures, TheTrackIntro) {
    InstallInterface();
    // Fixes the language before the texts are loaded, so the picture doesn't depend on what was
    // set before.
    KLocalization::SetLanguage("English (US)");
    KLocalization::Load();
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge.index = 9;
    challenge.challengeType = ChallengeTypes::Team;
    challenge.trackName = "Slagheap Ring";
    challenge.takeDowns = 10;
    challenge.prestigeTime = 150000;
    challenge.awards.money = 8000;
    challenge.awardsPrestige.money = 3000;
    Interface::ShowTrackIntro();
    RunSeconds(1.5f);
    Photograph("TrackIntro");
}

TEST(PagePictures, ARoofTurretsSight) {
    InstallInterface();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Interface::ShowSpecialWeaponHud("RoofTurretRockets");
    RunFrames(2);
    Photograph("SpecialTurret");
}

TEST(PagePictures, LoadingTheFinale) {
    InstallInterface();
    // The loading tests fill the selected challenge, not the current one that the HUD and pause
    // tests use. Index 37 is the finale, the one after the 36 of the victory test.
    Challenges::selectedChallengeData = {};
    Challenges::selectedChallengeData.challengeName = "Campaign";
    Challenges::selectedChallengeData.index = 37;
    Challenges::selectedChallengeData.trackName = "The Crusher's Yard";
    Interface::ShowLoading(37);
    RunSeconds(2.5f);
    EXPECT_EQ(Interface::GetPanel("Loading/TipText")->Get<UiText>()->text, "THANKYOU FOR PLAYING GAME!");
    Photograph("Loading");
}

TEST(PagePictures, LoadingTheGarageNamesTheGarage) {
    InstallInterface();
    Dictionary challengeFile;
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/ChallengeData.txt"), challengeFile);
    // Copies the entries of the real content file into the game's data before the garage is looked
    // up, so the test covers the shipped garage entry and not an invented one.
    for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) Data::challenges.Set(key, entry);
    Challenges::selectedChallengeData = Challenges::GetChallengeData(ChallengeData::garageIndex);
    // These two checks secure the premise: the garage is of the Menu type and does have a track
    // name, so the header expected below can't be put down to an empty name.
    ASSERT_EQ(Challenges::selectedChallengeData.challengeType, ChallengeTypes::Menu);
    ASSERT_FALSE(Challenges::selectedChallengeData.trackName.empty());
    Interface::ShowLoading(0);
    RunSeconds(2.5f);
    EXPECT_EQ(Interface::GetPanel("Loading/ChallengeHeaderText")->Get<UiText>()->text, "THE GARAGE");
    Photograph("LoadingGarage");
}

TEST(PagePictures, TheStartUpShow) {
    InstallInterface();
    Interface::ShowPreloader();
    RunSeconds(2.5f);
    Photograph("Preloader");
}

TEST(PagePictures, TheMainMenu) {
    InstallInterface();
    Interface::SetPanelActive("Main", true);
    RunSeconds(0.5f);
    Photograph("Main");
}

TEST(PagePictures, NameTagsCarryTheNameOnTheirFirstChild) {
    InstallInterface();
    for (const char* tag : {"Prefabs/2D/TeamIndicator", "Prefabs/2D/EnemyIndicator"}) {
        SCOPED_TRACE(tag);
        const Handle<SceneObject> indicator =
            Resources::LoadObject(tag)->Instantiate(&Interface::currentInterface->Object());
        // Has to be an ASSERT, as the next line goes through the child and must not run without
        // one.
        ASSERT_TRUE(indicator->Child(0));
        EXPECT_TRUE(indicator->Child(0)->Get<UiText>());
    }
}

// What covers a page for a moment: the rate popup over the results, and a house advert over the main menu.
TEST(PagePictures, TheRatePopupAndAHouseAdvert) {
    InstallInterface();
    Interface::ShowResultsVictory();
    Interface::SetPanelActive("Results/PopupRate", true);
    RunSeconds(0.5f);
    Photograph("RatePopup");

    // The results are closed before the menu opens, so the advert is pictured over the main menu
    // alone.
    Interface::SetPanelActive("Results", false);
    Interface::SetPanelActive("Main", true);
    const Handle<HouseAdCard> card = HouseAdCard::Open(
        HouseAdCard::Kinds::Rewarded, 10.0f, [] {}, [](bool) {});
    RunSeconds(0.5f);
    Photograph("HouseAd");
    // Removes the card at once, so it does not outlast the test.
    card->Object().DestroyNow();
}
