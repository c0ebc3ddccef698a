#include "InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "engine/input/Input.h"
#include "interface/Interface.h"
#include "interface/hud/GamePanelScript.h"
#include "support/TestSupport.h"

namespace {
void TapEscape() {
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Escape, false});
    RunFrames(1);
}
}  // namespace

TEST(Hud, APauseKeyPausesUnlessItsReleaseIsHeldBack) {
    InterfaceFixture ui({"Pause"});
    const Handle<SceneObject> hud = SceneObject::Create("GamePanel", ui.canvasObject.Get());
    hud->SetActive(false);
    hud->Add<GamePanelScript>();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Interface::ShowGamePanel();
    RunFrames(2);
    ASSERT_TRUE(Interface::IsPanelActive("GamePanel"));

    hud->Get<GamePanelScript>()->holdKeys = 1;
    TapEscape();
    EXPECT_TRUE(Interface::IsPanelActive("GamePanel"));
    EXPECT_EQ(hud->Get<GamePanelScript>()->holdKeys, 0);
    EXPECT_EQ(Time::Scale(), 1.0f);

    TapEscape();
    EXPECT_TRUE(Interface::IsPanelActive("Pause"));
    EXPECT_FALSE(Interface::IsPanelActive("GamePanel"));
    EXPECT_EQ(Time::Scale(), 0.0f);
}

// The key that closed the pause page is still held as the HUD comes back; its release must not pause again.
TEST(Hud, AKeyHeldAsTheHudOpensIsNotTakenForAPause) {
    InterfaceFixture ui({"Pause"});
    const Handle<SceneObject> hud = SceneObject::Create("GamePanel", ui.canvasObject.Get());
    hud->SetActive(false);
    hud->Add<GamePanelScript>();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Interface::ShowGamePanel();
    Input::Push(KeyEvent{Key::Escape, false});
    RunFrames(1);
    EXPECT_TRUE(Interface::IsPanelActive("GamePanel"));
    TapEscape();
    EXPECT_TRUE(Interface::IsPanelActive("Pause"));
}
