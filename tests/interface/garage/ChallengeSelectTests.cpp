/*
 * Drives the challenge page through clicks and key events, then reads the result from its texts,
 * sprites and active objects and from the profile in User::progress. ChallengePage loads the data
 * files and starts a new profile; a test then changes that profile where it needs to and calls
 * Open, since the page has to be shown to take up the changes. Choosing a challenge writes the
 * profile at once, while the next page appears after a fade, so tests check the profile first and
 * the panel after AfterFade. Two further tests measure drawn boxes and follow a rewarded video
 * into the stored profile.
 */
#include <map>
#include <string>

#include "../BakedPages.h"
#include "challenges/Challenges.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/platform/services/Services.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/garage/ChallengeSelectButtons.h"
#include "interface/garage/ChallengeSelectPanelScript.h"
#include "services/AdManager.h"
#include "services/house/HouseAdCard.h"
#include "services/house/HouseAdMediation.h"
#include "support/TestSupport.h"

namespace {

// The baked page over a new profile, with the data files of the game; the pages it leads to are journals.
struct ChallengePage {
    ChallengePage() : baked("ChallengeSelect", {"Bars", "Progress", "Main", "TeamSelect", "VehicleSelect"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        Dictionary challengeFile;
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/ChallengeData.txt"), challengeFile);
        // The file wraps its entries in one "ChallengeData" dictionary. They are copied out one by
        // one, so that Data::challenges holds them directly under their own keys.
        for (const auto& [key, entry] : challengeFile.At("ChallengeData").d())
            Data::challenges.Set(key, entry);
        // The new profile comes before the date, which is written into it and settles which three
        // daily challenges the tests meet.
        User::New();
        User::progress.dailyChallengeData.date = "2/07/2025";  // a race, a team battle and a boss fight
    }

    // Shows the page and runs two frames before handing out its script, so a caller finds the page
    // already updated. A later call shows it again with the profile as it is then.
    Handle<ChallengeSelectPanelScript> Open() {
        Interface::ShowChallengeSelect();
        RunFrames(2);
        return baked.page->Get<ChallengeSelectPanelScript>();
    }

    // The name must belong to an object on the page that carries a UiText, as the result is used
    // without a check.
    std::string Text(std::string_view aName) const {
        return baked.page->FindDescendant(aName)->Get<UiText>()->text;
    }
    Handle<UiImage> Image(std::string_view aName) const {
        return baked.page->FindDescendant(aName)->Get<UiImage>();
    }
    // Gives an empty string when the object has no image or the image has no sprite, so a
    // comparison fails with a readable message.
    std::string SpriteOf(std::string_view aName) const {
        const Handle<UiImage> image = Image(aName);
        return image && image->sprite ? image->sprite->name : "";
    }
    bool Shown(std::string_view aName) const { return baked.page->FindDescendant(aName)->IsActive(); }
    void Click(std::string_view aName) { baked.ClickAt(aName); }
    // Waits 0.2 seconds longer than the fade, so that a page change begun by a click has finished.
    void AfterFade() { RunSeconds(InterfaceFixture::fadeSeconds + 0.2f); }

    BakedPage baked;
};

}  // namespace

TEST(ChallengeSelect, TheCardStepsThroughTheCampaignAndWrapsAtItsEnds) {
    ChallengePage page;
    page.Open();
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 01/36");
    // Going back from challenge 1 lands on 36, the last one while the finale is not yet open.
    page.Click("ChallengeSelectCampPreviousBtn");
    EXPECT_EQ(User::progress.lastSelectedChallenge, 36);
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 36/36");
    page.Click("ChallengeSelectCampNextBtn");
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 01/36");

    // The finale, once open and while new, opens the card with the misc emblem, and stepping past it wraps.
    User::progress.challenges.push_back(ChallengeData::finaleIndex);
    // The page is closed and shown again so that it takes up the finale just added to the profile.
    Interface::SetPanelActive("ChallengeSelect", false);
    page.Open();
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 37/37");
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampModeIcon"), "ResourceIconCampaignMisc");
    page.Click("ChallengeSelectCampNextBtn");
    // The step from 37 wraps to 1, and the total stays 37 because the finale remains open.
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 01/37");

    // A boss fight is pictured by its track's boss picture, as the finale is.
    page.Click("ChallengeSelectCampNextBtn");
    page.Click("ChallengeSelectCampNextBtn");
    const ChallengeData boss = Challenges::GetChallengeData(3);
    // The picture check below makes sense for a boss fight alone, so the test stops here if the
    // data file gives challenge 3 another type.
    ASSERT_EQ(boss.challengeType, ChallengeTypes::Boss);
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampTrackImage"),
              fmt::format("ResourceTrack{}BossImage", boss.trackNumber));
}

TEST(ChallengeSelect, ALockedCardIsGreyWithoutPrizeOrNewAndCannotBeStarted) {
    ChallengePage page;
    page.Open();
    EXPECT_FALSE(page.Shown("ChallengeSelectCampIconLock"));
    EXPECT_TRUE(page.Shown("ChallengeSelectCampIconNew"));
    EXPECT_TRUE(page.Shown("ChallengeSelectCampPrize"));
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampTrackImage"), "ResourceTrack1RaceImage");

    // A new profile has just challenge 1 open, so one step forward reaches a locked card.
    page.Click("ChallengeSelectCampNextBtn");
    EXPECT_TRUE(page.Shown("ChallengeSelectCampIconLock"));
    EXPECT_FALSE(page.Shown("ChallengeSelectCampIconNew"));
    EXPECT_FALSE(page.Shown("ChallengeSelectCampPrize"));
    // Grey means a darkened tint: the red part of the picture's colour falls below half.
    EXPECT_LT(page.Image("ChallengeSelectCampTrackImage")->color.r, 0.5f);
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampIconCleared"), "ResourceIconTicketClearedLocked");
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampIconPrestige"), "ResourceIconTicketPrestigeLocked");
    EXPECT_FALSE(page.baked.page->FindDescendant("ChallengeSelectCampBtn")->Get<Button>()->interactable);

    page.Click("ChallengeSelectCampBtn");
    // Waiting out the fade matters here: a page change started by mistake would not show straight
    // after the click.
    page.AfterFade();
    EXPECT_TRUE(Interface::IsPanelActive("ChallengeSelect"));
    EXPECT_EQ(User::progress.challenge, 0);
}

TEST(ChallengeSelect, PlayingTheCardRecordsTheChoiceAndOpensVehicleSelect) {
    ChallengePage page;
    // Campaign progress is indexed by the challenge number itself, so entry 1 belongs to challenge
    // 1. It is set before Open for the page to show it.
    User::progress.challengeProgress[1].cleared = true;
    page.Open();
    EXPECT_EQ(page.SpriteOf("ChallengeSelectCampIconCleared"), "ResourceIconTicketCleared");
    page.Click("ChallengeSelectCampBtn");
    EXPECT_EQ(User::progress.challenge, 1);
    EXPECT_EQ(Challenges::selectedChallengeData.index, 1);
    EXPECT_FALSE(User::progress.challengeProgress[1].newChallenge);
    page.AfterFade();
    EXPECT_TRUE(Interface::IsPanelActive("VehicleSelect"));
}

TEST(ChallengeSelect, ADailyTeamBattleLeadsToTeamSelectAndTheOthersToVehicleSelect) {
    const struct {
        const char* button;
        const char* page;
        ChallengeTypes type;
    } cases[] = {{"ChallengeSelectDc1BgBtn", "VehicleSelect", ChallengeTypes::Battle},
                 {"ChallengeSelectDc2BgBtn", "TeamSelect", ChallengeTypes::Team},
                 {"ChallengeSelectDc3BgBtn", "VehicleSelect", ChallengeTypes::Boss}};
    ChallengePage page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        page.Open();
        EXPECT_EQ(page.Text("ChallengeSelectDc2HeaderText"), "Daily Challenge 2");
        page.Click(c.button);
        // The digit follows the 15 letters of "ChallengeSelect" and the two of "Dc", so it stands
        // at index 17. For "ChallengeSelectDc2BgBtn" that is '2', and '2' - '0' gives 2.
        const int n = c.button[17] - '0';
        EXPECT_EQ(User::progress.dailyChallenge, n);
        // A daily choice leaves the campaign number at 0, so the two kinds of challenge cannot be
        // mistaken for each other.
        EXPECT_EQ(User::progress.challenge, 0);
        EXPECT_TRUE(Challenges::selectedChallengeData.isDaily);
        EXPECT_EQ(Challenges::selectedChallengeData.challengeType, c.type);
        // Daily progress is indexed from 0, unlike campaign progress: daily challenge 1 is entry
        // 0.
        EXPECT_FALSE(User::progress.dailyChallengeProgress[static_cast<std::size_t>(n - 1)].newChallenge);
        page.AfterFade();
        EXPECT_TRUE(Interface::IsPanelActive(c.page));
        // Closes the page the click led to, so that the next case starts from a freshly opened
        // challenge page.
        Interface::CloseAll();
    }
}

TEST(ChallengeSelect, StagesShowTheirStarsAndOnlyOpenStagesCanBePressed) {
    ChallengePage page;
    User::progress.challenges = {1, 2, 3, 4};
    User::progress.lastSelectedChallenge = 4;
    // Stage 2 alone gets a stored count. Stage 1 has none, which makes it the case of a stage
    // passed without stars on record.
    Preferences::SetInt("challenger_star2", 2);
    page.Open();
    // Counts the lit stars of a stage, or gives -1 as soon as one star object is hidden. That
    // keeps a locked stage apart from an open one with 0 stars lit.
    const auto lit = [&](int aStage) {
        int count = 0;
        for (int s = 1; s <= 3; ++s) {
            const Handle<SceneObject> stage =
                page.baked.page->FindDescendant(fmt::format("ChallengeSelectStage{}Btn", aStage));
            const Handle<SceneObject> object = stage->Find(fmt::format("Star{}", s));
            if (!object->IsActive()) return -1;
            count += object->Get<UiImage>()->sprite->name == "StageStarOn";
        }
        return count;
    };
    EXPECT_EQ(lit(1), 3);   // won before stars were kept
    EXPECT_EQ(lit(2), 2);   // as stored
    EXPECT_EQ(lit(4), 0);   // the current one, not yet won
    EXPECT_EQ(lit(5), -1);  // locked: no stars at all
    EXPECT_EQ(page.baked.page->FindDescendant("ChallengeSelectStage5Btn")
                  ->Find("Icon")
                  ->Get<UiImage>()
                  ->sprite->name,
              "IconLock");

    // A press on locked stage 5 must still leave the page open after the fade; the press on open
    // stage 3 then shows that the same kind of button does work.
    page.Click("ChallengeSelectStage5Btn");
    page.AfterFade();
    EXPECT_TRUE(Interface::IsPanelActive("ChallengeSelect"));
    page.Click("ChallengeSelectStage3Btn");
    EXPECT_EQ(User::progress.challenge, 3);
    EXPECT_EQ(User::progress.lastSelectedChallenge, 3);
    page.AfterFade();
    EXPECT_TRUE(Interface::IsPanelActive("VehicleSelect"));
}

TEST(ChallengeSelect, TheMapCentresTheChosenStageWithinItsLimits) {
    const struct {
        int stage;
        // Stage n lies at 64 + (n - 1) * 119 and is centred by moving the map to 500 minus that.
        // Stage 12 lies at 1373, giving -873. Stage 1 would give 436 and is held at 0; stage 37
        // would give -3848 and is held at -3189.
        float x;
    } cases[] = {{1, 0.0f}, {12, 500.0f - (64.0f + 11 * 119.0f)}, {37, -3189.0f}};
    ChallengePage page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The cases share one profile, so the list is rebuilt as 1 up to the chosen stage.
        User::progress.challenges.clear();
        for (int n = 1; n <= c.stage; ++n) User::progress.challenges.push_back(n);
        User::progress.lastSelectedChallenge = c.stage;
        // A finale that is still new opens by itself. With the flag cleared, stage 37 is reached
        // through lastSelectedChallenge like the other stages.
        User::progress.challengeProgress[static_cast<std::size_t>(c.stage)].newChallenge = false;
        const Handle<ChallengeSelectPanelScript> script = page.Open();
        EXPECT_FLOAT_EQ(script->levelViews->AnchoredPosition().x, c.x);
        Interface::CloseAll();
    }
}

TEST(ChallengeSelect, BackReturnsToTheMainMenu) {
    ChallengePage page;
    page.Open();
    page.Click("ChallengeSelectBackBtnText");
    page.AfterFade();
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
    EXPECT_FALSE(Interface::IsPanelActive("ChallengeSelect"));
}

TEST(ChallengeSelect, TheDeveloperKeysUnlockOnlyWithCheatsOn) {
    ChallengePage page;
    page.Open();
    page.Click("ChallengeSelectCampNextBtn");
    // Press and release get a frame each, so the page has a frame in which to see the key go down,
    // and the key is up again before the next one.
    Input::Push(KeyEvent{Key::X, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::X, false});
    RunFrames(1);
    EXPECT_EQ(User::progress.challenges, std::vector<int>{1});

    Settings::gameSpecifics.Cheats = true;
    // X opens the challenge on the card, here 2, and Y opens the rest. The order in the list
    // therefore tells whether X worked: 2 must follow 1 directly.
    for (const Key key : {Key::X, Key::Y}) {
        Input::Push(KeyEvent{key, true});
        RunFrames(1);
        Input::Push(KeyEvent{key, false});
        RunFrames(1);
    }
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(User::progress.challenges.size(), 37u);
    EXPECT_EQ(User::progress.challenges[1], 2);  // X first, for the card's challenge
    EXPECT_EQ(User::progress.challenges.back(), 37);
    EXPECT_EQ(page.Text("ChallengeSelectCampHeaderText"), "Main Challenge 02/37");
}

TEST(ChallengeSelect, ThePageSuitsEachScreenShape) {
    ChallengePage page;
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        page.Open();
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("ChallengeSelect-{}x{}", s.width, s.height));
        page.Click("ChallengeSelectCampNextBtn");
        EXPECT_EQ(User::progress.lastSelectedChallenge, 2);
        // Steps back to challenge 1, so that the next screen shape again starts there and expects
        // 2 after one step.
        page.Click("ChallengeSelectCampPreviousBtn");
        Interface::CloseAll();
    }
}

// The whole way from the button to the stored profile, over the game's own house ads.
TEST(ChallengeSelect, TheDailyCashVideoPaysOnceWhenWatchedToTheEndAndIsStoredAtOnce) {
    // Declared before the page, the folder object is destroyed after it. The data folder is set
    // before anything is stored, so the profile goes there.
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    ChallengePage page;
    UseHouseAdsAndStoreTheProfile();
    page.Open();
    const int before = User::progress.money;

    page.Click("ChallengeSelectDailyCashBtn");
    // Stops half a second short of the reward, when nothing may be paid yet. The next second
    // carries the video half a second past it.
    RunSeconds(HouseAdMediation::rewardedSeconds - 0.5f);
    EXPECT_EQ(User::progress.money, before);
    RunSeconds(1.0f);
    EXPECT_EQ(User::progress.money, before + ChallengeSelectPanelScript::dailyCash);
    EXPECT_FALSE(page.Shown("ChallengeSelectDailyCashBtn"));
    // Runs on beyond the card's closing delay to show that the same video does not pay a second
    // time.
    RunSeconds(HouseAdCard::closeDelayInSeconds + 1.0f);
    EXPECT_EQ(User::progress.money, before + ChallengeSelectPanelScript::dailyCash);

    Preferences::Close();
    // Money is zeroed in memory after the preferences are closed, so the amount found after Load
    // can have come from storage alone.
    User::progress.money = 0;
    ASSERT_TRUE(User::Load());
    EXPECT_EQ(User::progress.money, before + ChallengeSelectPanelScript::dailyCash);
}

// A long track name shrinks inside its box, and the box ends well before the badge, on every screen shape.
TEST(ChallengeSelect, TheDailyTextsStayClearOfTheNewBadge) {
    constexpr float clearance = 12.0f;  // canvas units, about a letter's width
    ChallengePage page;
    page.Open();
    for (const ScreenShape& shape : screenShapes) {
        Screen::SetResolution(shape.width, shape.height, false);
        RunFrames(2);
        std::map<std::string, Rect> boxes;
        // Collects the drawn box of each graphic by object name. If two share a name, the later
        // one replaces the earlier.
        page.baked.ui.canvasObject->Get<Canvas>()->ForEachGraphic([&](const ShownGraphic& aShown) {
            boxes[aShown.graphic->Object().Name()] = aShown.placement.CanvasBounds();
        });
        for (int n = 1; n <= 3; ++n) {
            const std::string row = "ChallengeSelectDc" + std::to_string(n);
            SCOPED_TRACE(row + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
            ASSERT_TRUE(page.Shown(row + "IconNew"));
            // Indexing a map with a missing name would insert an empty box, and the comparison
            // would then measure nothing real. The names are therefore asserted first.
            ASSERT_TRUE(boxes.contains(row + "IconNew"));
            const float badgeLeft = boxes[row + "IconNew"].x;
            for (const std::string& text : {row + "HeaderText", row + "TrackText"}) {
                ASSERT_TRUE(boxes.contains(text)) << text;
                // An empty text would keep clear of the badge without proving anything.
                EXPECT_FALSE(page.Text(text).empty()) << text;
                // With the badge starting at 100, a text may reach 88 at most.
                EXPECT_LE(boxes[text].x + boxes[text].width, badgeLeft - clearance) << text;
            }
        }
    }
}
