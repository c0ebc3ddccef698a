/*
 * Drives the HUD on the fixture's canvas to check two things: when an Escape key opens the pause
 * page, and whether the tags of cars that stand close together stay apart. The key tests push raw
 * key events and step frames, so a pause has to come through the input path. The tag test instead
 * calls the indicators' Build and Update by hand. The challenge type and the vehicle list are
 * static state, filled in before the HUD is shown or built.
 */
#include "InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "interface/Interface.h"
#include "interface/hud/GamePanelScript.h"
#include "interface/hud/VehicleIndicators.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {
// Press and release fall in separate frames, so code that polls once a frame sees the key go down
// and then up.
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

    // One release is to be swallowed: the first tap takes the count from 1 to 0 and time keeps
    // running, the second finds 0 and pauses.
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
    // A full tap must still pause, which shows that only the release of the held key was ignored.
    TapEscape();
    EXPECT_TRUE(Interface::IsPanelActive("Pause"));
}

TEST(Hud, TheTagsOfBunchedCarsClimbAboveOneAnotherRatherThanPileUp) {
    InterfaceFixture ui;
    SceneObject::Create("Camera")->Add<Camera>();
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
    // The first three cars stand within 0.2 units sideways and 0.1 in height, so untouched tags
    // would nearly coincide; the fourth is far to the side.
    const Vector3 spots[] = {
        {0.0f, 0.0f, 20.0f}, {0.2f, 0.0f, 20.0f}, {0.0f, 0.1f, 20.5f}, {30.0f, 0.0f, 20.0f}};
    for (const Vector3& spot : spots) {
        const Handle<VehicleScript> car = SceneObject::Create("Car")->Add<VehicleScript>();
        car->data.health = 100.0f;
        car->data.indicatorWorldPosition = spot;
        Vehicles::allVehicles.push_back(car);
    }
    const Handle<SceneObject> hud = SceneObject::Create("Hud", ui.canvasObject.Get());
    // No frame runs in this test, so the tags must already be apart after this single Update.
    VehicleIndicators indicators;
    indicators.Build(*hud);
    indicators.Update();

    std::vector<Handle<RectTransform>> tags;
    for (const Handle<SceneObject>& tag : hud->Find("IndicatorParent")->Children()) {
        if (tag->IsActiveSelf()) tags.push_back(tag->Get<RectTransform>());
    }
    ASSERT_EQ(tags.size(), 4u);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        for (std::size_t j = i + 1; j < tags.size(); ++j) {
            const Vector2 a = tags[i]->CanvasPosition(), b = tags[j]->CanvasPosition();
            // Half the summed sizes is the distance between centres at which two boxes touch. They
            // overlap only when closer than that on both axes, so tags in one column pass if they
            // are a full tag height apart.
            const Vector2 reach = (tags[i]->Size() + tags[j]->Size()) * 0.5f;
            EXPECT_FALSE(std::abs(a.x - b.x) < reach.x && std::abs(a.y - b.y) < reach.y) << i << " and " << j;
        }
    }
}
