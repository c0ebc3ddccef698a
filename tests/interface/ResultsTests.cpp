#include "InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/results/ResultsArithmetic.h"
#include "interface/results/ResultsPages.h"
#include "interface/results/ResultsPanelScript.h"
#include "support/TestSupport.h"

namespace {
// Levels begin at 100, 300 and 600 XP.
void ThreeLevels() {
    Data::levels = {100, 300, 600};
}
}  // namespace

TEST(ResultsArithmetic, StandsAtALevelFromZeroToTheTop) {
    ThreeLevels();
    const struct {
        int xp, level, levelXP, nextXP, needed;
        float factor;
        bool top;
    } cases[] = {{0, 0, 0, 100, 100, 0.0f, false},     {50, 0, 0, 100, 50, 0.5f, false},
                 {100, 1, 100, 300, 200, 0.0f, false}, {250, 1, 100, 300, 50, 0.75f, false},
                 {600, 3, 600, 600, 0, 1.0f, true},    {5000, 3, 600, 600, 0, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        const LevelStanding standing = LevelStanding::At(c.xp);
        EXPECT_EQ(standing.level, c.level);
        EXPECT_EQ(standing.levelXP, c.levelXP);
        EXPECT_EQ(standing.nextLevelXP, c.nextXP);
        EXPECT_EQ(standing.xpToNextLevel, c.needed);
        EXPECT_FLOAT_EQ(standing.factor, c.factor);
        EXPECT_EQ(standing.top, c.top);
    }
}

// A count that truncated its step to 0 never ended, and the exits never appeared.
TEST(ResultsArithmetic, ACountAlwaysMovesAndEndsInAboutItsTime) {
    const struct {
        int amount;
        float seconds, frame;
        int step;
    } cases[] = {{18000, 3.0f, 1.0f / 60.0f, 100},
                 {179, 3.0f, 1.0f / 60.0f, 1},
                 {0, 3.0f, 1.0f / 60.0f, 1},
                 {1200, 3.0f, 1.0f / 60.0f, 6},
                 {500, 3.0f, 0.0f, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " over " << c.seconds << " s at " << c.frame);
        EXPECT_EQ(CountStep(c.amount, c.seconds, c.frame), c.step);
    }
    EXPECT_FLOAT_EQ(XPCountSeconds(0), 1.0f);
    EXPECT_FLOAT_EQ(XPCountSeconds(1200), 3.0f);
    EXPECT_FLOAT_EQ(XPCountSeconds(20000), 10.0f);
}

TEST(ResultsBanners, ARaceWonInSecondOrThirdPlaceSaysSo) {
    const struct {
        ChallengeTypes type;
        int position;
        const char* text;
    } cases[] = {
        {ChallengeTypes::Battle, 1, "FIRST PLACE"},  {ChallengeTypes::Battle, 2, "SECOND PLACE"},
        {ChallengeTypes::Battle, 3, "THIRD PLACE"},  {ChallengeTypes::Team, 2, "SCORE REACHED"},
        {ChallengeTypes::Boss, 1, "BOSS DESTROYED"}, {ChallengeTypes::Credits, 1, "CRUSHER DESTROYED"}};
    for (const auto& c : cases)
        EXPECT_EQ(FinishedPanelScript::SubText(c.type, c.position), c.text) << c.position;
}

TEST(ProgressStrip, ShowsMoneyAndTheShareOfTheLevelOnlyWhileOpen) {
    ThreeLevels();
    InterfaceFixture ui;
    const Handle<SceneObject> page = SceneObject::Create("Progress", ui.canvasObject.Get());
    page->SetActive(false);
    const Handle<ProgressPanelScript> strip = page->Add<ProgressPanelScript>();
    const Handle<SceneObject> money = SceneObject::Create("Money", page.Get());
    strip->totalMoneyText = money->Add<UiText>();
    strip->currentLevelText = SceneObject::Create("Level", page.Get())->Add<UiText>();
    strip->XPProcess = SceneObject::Create("Bar", page.Get())->Add<UiImage>();

    Interface::SetProgress(999, 250);
    EXPECT_EQ(strip->totalMoneyText->text, "");
    Interface::SetPanelActive("Progress", true);
    const struct {
        int money, xp;
        const char* moneyText;
        const char* level;
        float fill;
    } cases[] = {{1234, 50, "$1,234", "Level 0", 0.5f},
                 {0, 250, "$0", "Level 1", 0.75f},
                 {-5, 900, "-$5", "Level 3", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        Interface::SetProgress(c.money, c.xp);
        EXPECT_EQ(strip->totalMoneyText->text, c.moneyText);
        EXPECT_EQ(strip->currentLevelText->text, c.level);
        EXPECT_FLOAT_EQ(strip->XPProcess->fillAmount, c.fill);
    }
}

// The doubled reward was added but never stored, so quitting the game lost it.
TEST(ResultsRewards, TheDoubledRewardIsStoredAtOnce) {
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    InterfaceFixture ui;
    User::userData.loadSave = true;
    User::progress.money = 1000;
    const Handle<SceneObject> page = SceneObject::Create("Results", ui.canvasObject.Get());
    page->SetActive(false);
    const Handle<ResultsPanelScript> results = page->Add<ResultsPanelScript>();
    results->totalMoney = 500;
    results->OnRewardDone();
    EXPECT_EQ(User::progress.money, 1500);

    Preferences::Close();
    User::progress.money = 0;
    ASSERT_TRUE(User::Load());
    EXPECT_EQ(User::progress.money, 1500);
}
