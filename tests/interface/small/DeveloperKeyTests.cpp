/*
 * Feeds key events to the input, calls the Debugs and Cheats updates by hand and checks what they
 * do to baked pages. Each event gets a frame of its own through Hold(), and an update has to
 * follow before another frame passes, as it reads the keys of the current one.
 */
#include "../BakedPages.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/User.h"
#include "foundation/developer/Cheats.h"
#include "interface/Interface.h"
#include "support/TestSupport.h"

namespace {

// Pushes one event and runs one frame, so a press and its release are never seen in the same
// frame.
void Hold(Key aKey, bool aDown) {
    Input::Push(KeyEvent{aKey, aDown});
    RunFrames(1);
}

// Ctrl and Shift held while the key is released, with the developer keys read in that frame.
template <class Update>
void Chord(Key aKey, Update anUpdate) {
    Hold(Key::LeftControl, true);
    Hold(Key::LeftShift, true);
    Hold(aKey, true);
    Hold(aKey, false);
    anUpdate();
    Hold(Key::LeftShift, false);
    Hold(Key::LeftControl, false);
}

}  // namespace

TEST(DeveloperKeys, TheDebugChordOpensTheFrameRatePageWhichOutlastsClosingThePages) {
    BakedPage debug("Debug");
    Debugs::Initialize();
    Chord(Key::Z, [] { Debugs::Update(); });
    ASSERT_TRUE(Interface::IsPanelActive("Debug"));
    RunFrames(2);
    EXPECT_TRUE(debug.page->FindDescendant("FPSText")->Get<UiText>()->text.starts_with("MIN: "));
    // Closing all pages leaves this one open; the same chord that opened it has to close it.
    Interface::CloseAll();
    EXPECT_TRUE(Interface::IsPanelActive("Debug"));
    Chord(Key::Z, [] { Debugs::Update(); });
    EXPECT_FALSE(Interface::IsPanelActive("Debug"));
}

TEST(DeveloperKeys, ADigitOnTheAchievementsPageAdvancesOneThroughItsCompletionAndRedrawsTheRow) {
    BakedPage page("Achievements", {"Main", "Bars", "Confirmation", "Achievement"});
    // A limit of 2 lets two presses complete the first achievement, and the second entry gives the
    // list another row.
    User::achievements.achievementsList = {{.name = "ROOKIE", .id = 1, .limit = 2}, {.id = 2, .limit = 5}};
    Cheats::Initialize();
    Hold(Key::Digit1, true);
    Hold(Key::Digit1, false);
    Cheats::Update();  // the page is closed: nothing
    EXPECT_EQ(User::achievements.achievementsList[0].progress, 0);

    Interface::SetPanelActive("Achievements", true);
    RunFrames(1);
    // The update runs in the frame of the press and again in that of the release, yet progress
    // must end at exactly 2: one press counts once.
    for (int press = 0; press < 2; ++press) {
        Hold(Key::Digit1, true);
        Cheats::Update();
        Hold(Key::Digit1, false);
        Cheats::Update();
    }
    // A reference into the list, valid as long as the list is not replaced or resized.
    const AchievementData& first = User::achievements.achievementsList[0];
    EXPECT_EQ(first.progress, 2);
    EXPECT_TRUE(first.completed);
    EXPECT_TRUE(Interface::IsPanelActive("Achievement"));
    Hold(Key::LeftShift, true);  // any key held redraws the rows
    Cheats::Update();
    const Handle<SceneObject> row = page.page->FindDescendant("AchievementsBg1");
    EXPECT_TRUE(row->FindDescendant("AchievementsStatus1Text")->Get<UiText>()->text.ends_with("2/2"));
    EXPECT_EQ(row->FindDescendant("AchievementsCupIcon1")->Get<UiImage>()->sprite->name, "ResourceIconCup");
}
