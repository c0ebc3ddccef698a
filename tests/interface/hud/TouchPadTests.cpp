/*
 * Drives the touch pad drawn on the baked game panel with mouse events and reads the outcome from
 * GameInputs. Hud hangs the panel on the fixture's canvas, opens it for a battle and keeps the
 * GameInputs instance. Press turns a button's name into a screen pixel and pushes the events
 * there, and Tap is a press followed by a release. The test repeats the same steps at each screen
 * shape.
 */
#include "../BakedPages.h"
#include "challenges/Challenges.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameInputs.h"
#include "foundation/Loader.h"
#include "foundation/components/FoundationFeatureComponents.h"
#include "interface/Interface.h"
#include "interface/InterfaceComponents.h"
#include "interface/hud/GamePanelScript.h"
#include "support/TestSupport.h"

namespace {

// The baked HUD over a race, driven by the mouse on the drawn pad buttons.
struct Hud {
    Hud() : ui({"Pause"}) {
        // Component types are registered before the load, so that the baked panel's components can
        // be created.
        RegisterFoundationFeatureComponents();
        RegisterInterfaceComponents();
        page = Loader::LoadChildObject("2D/Interface", "GamePanel");
        page->SetParent(ui.canvasObject.Get(), SceneObject::Keep::LocalPose);
        page->SetActive(false);
        Challenges::currentChallengeData.challengeType = ChallengeTypes::Battle;
        Interface::ShowGamePanel();
        RunFrames(2);
        pad = GameInputs::instance;
    }

    Vector2 PixelOf(std::string_view aName) const {
        const Handle<RectTransform> rect = page->FindDescendant(aName)->Get<RectTransform>();
        // The rect's position is that of its pivot, which need not be the centre. With a pivot of
        // (0, 0) and a size of 100 by 60, the offset to the centre is (50, 30).
        const Vector2 toCentre = Scale(Vector2{0.5f, 0.5f} - rect->pivot, rect->Size());
        return ui.canvasObject->Get<Canvas>()->CanvasToScreen(rect->CanvasPosition() + toCentre);
    }
    void Press(std::string_view aName, bool aDown) {
        // The move comes first, so that the button event lands on the named button.
        Input::Push(MouseMoveEvent{PixelOf(aName), {}});
        Input::Push(MouseButtonEvent{MouseButton::Left, aDown});
        RunFrames(1);
    }
    void Tap(std::string_view aName) {
        Press(aName, true);
        Press(aName, false);
    }

    InterfaceFixture ui;
    Handle<SceneObject> page;
    Handle<GameInputs> pad;
};

}  // namespace

TEST(TouchPad, TheDrawnButtonsSteerBrakeAndToggleAtEachScreenShape) {
    Hud hud;
    ASSERT_TRUE(hud.pad);
    EXPECT_EQ(hud.pad->controller.Get(), hud.page->Get<GamePanelScript>().Get());
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        RunFrames(1);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("TouchPad-{}x{}", s.width, s.height));

        hud.Press("PadRightBtn", true);
        // Steering is checked after the button has been held for ten more frames, whereas the
        // release must bring the axis back to zero within the single frame that Press runs.
        RunFrames(10);
        EXPECT_FLOAT_EQ(hud.pad->horAxis, 1.0f);
        hud.Press("PadRightBtn", false);
        EXPECT_FLOAT_EQ(hud.pad->horAxis, 0.0f);
        hud.Press("PadLeftBtn", true);
        RunFrames(10);
        EXPECT_FLOAT_EQ(hud.pad->horAxis, -1.0f);
        hud.Press("PadLeftBtn", false);

        hud.Press("PadBrakeBtn", true);
        EXPECT_FLOAT_EQ(hud.pad->verAxis, -1.0f);
        hud.Press("PadBrakeBtn", false);
        // With the brake released the axis rests at 1, not 0, so the car drives forward without a
        // throttle button.
        EXPECT_FLOAT_EQ(hud.pad->verAxis, 1.0f);

        const bool backward = hud.pad->changeCamera;
        hud.Tap("PadCameraBtn");
        EXPECT_NE(hud.pad->changeCamera, backward);
        // Cleared in each pass, or the flags left by the previous shape would satisfy the checks
        // below.
        hud.pad->reset = hud.pad->drift = false;
        hud.Tap("PadResetBtn");
        hud.Tap("PadDriftBtn");
        EXPECT_TRUE(hud.pad->reset);
        EXPECT_TRUE(hud.pad->drift);
    }
}
