/*
 * Checks the two ways input reaches the game. The TouchPad tests call the button handlers of a
 * GameInputs component directly and read its axes and flags, running frames where a value changes
 * over time. The MenuFlags tests push device events into Input, run a frame and read the static
 * flags that kInput derives from them through the input map.
 */
#include "FoundationFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/GameInputs.h"
#include "foundation/kInput.h"

namespace {

class TouchPad : public FoundationTest {
protected:
    TouchPad() { pad = SceneObject::Create("GamePanel")->Add<GameInputs>(); }

    Handle<GameInputs> pad;
};

TEST_F(TouchPad, SteeringRampsToFullLockInATenthOfASecond) {
    EXPECT_EQ(pad->verAxis, 1.0f);
    EXPECT_EQ(GameInputs::instance, pad);
    pad->OnHorizonDown(1);
    // Three frames of 1/60 s are 0.05 s; at 10 units a second the axis reaches 0.5.
    RunFrames(3, 1.0f / 60.0f);
    EXPECT_NEAR(pad->horAxis, 0.5f, 1e-4f);
    RunFrames(10);
    EXPECT_EQ(pad->horAxis, 1.0f);
    pad->OnHorizonDown(-1);  // the other way, from where the axis is
    RunFrames(1);
    // One frame moves the axis by 10/60, so it goes from 1 to about 0.83 and does not jump through
    // zero.
    EXPECT_NEAR(pad->horAxis, 1.0f - 10.0f / 60.0f, 1e-4f);
    // Only the release of the direction now held counts. It sets the axis to 0 at once, with no
    // ramp back.
    pad->OnHorizonUp(1);  // not the button held
    EXPECT_NE(pad->horAxis, 0.0f);
    pad->OnHorizonUp(-1);
    EXPECT_EQ(pad->horAxis, 0.0f);
}

TEST_F(TouchPad, SlowMotionSlowsTheRamp) {
    Time::SetScale(0.5f);
    pad->OnHorizonDown(-1);
    RunFrames(3);
    // The ramp uses scaled time: 3/60 s at half speed and 10 units a second gives 0.25.
    EXPECT_NEAR(pad->horAxis, -0.25f, 1e-4f);
}

TEST_F(TouchPad, ButtonsSetTheirFlags) {
    pad->OnBreakDown();
    // The axis is 1 with nothing pressed, and holding the break button turns it to -1.
    EXPECT_EQ(pad->verAxis, -1.0f);
    pad->OnBreakUp();
    EXPECT_EQ(pad->verAxis, 1.0f);
    pad->OnLightClick();
    pad->OnLightClick();  // two in one frame cancel out
    EXPECT_FALSE(pad->light);
    pad->OnCameraClick();
    EXPECT_TRUE(pad->changeCamera);
    pad->OnCameraClick();
    EXPECT_FALSE(pad->changeCamera);
    pad->OnDriftClick();
    pad->OnAttackClick();
    pad->OnAttack1Click();
    pad->OnSpecialClick();
    pad->OnResetClick();
    EXPECT_TRUE(pad->drift && pad->attack && pad->attack1 && pad->specialFire && pad->reset);
}

TEST_F(TouchPad, WithoutItsGamePageTheWeaponButtonsStayHidden) {
    const Handle<SceneObject> weapons = SceneObject::Create("RightButtons");
    pad->rightBtView = weapons;
    RunFrames(1);
    EXPECT_FALSE(weapons->IsActiveSelf());
}

}  // namespace

namespace {

class MenuFlags : public FoundationTest {
protected:
    MenuFlags() {
        InstallInput();  // the engine's install leaves the input to the program's wiring
        LoadInputMap();
        kInput::Initialize();
    }

    // Pushes one key change and runs the frame in which the flags take it up.
    static void Key(Key aKey, bool aDown) {
        Input::Push(KeyEvent{aKey, aDown});
        RunFrames(1);
    }
};

TEST_F(MenuFlags, TheMapHasEveryMenuAction) {
    for (const char* action : {"UISelect", "UIStart", "UISubmit", "UICancel", "UICustomize", "UIBuy",
                               "UISkip", "UISelectLeft", "UISelectRight", "UIHorizontal", "Horizontal"}) {
        EXPECT_GE(Input::Map().IndexOf(action), 0) << action;
    }
}

TEST_F(MenuFlags, EitherHorizontalActionNavigates) {
    // The fixture's function Key hides the type of that name, so the member needs ::Key. In
    // Key::Left the name stands before a ::, where functions are ignored.
    const struct {
        ::Key key;
        bool left;
    } cases[] = {{Key::Left, true}, {Key::A, true}, {Key::Right, false}};
    for (const auto& c : cases) {
        Key(c.key, true);
        EXPECT_EQ(kInput::UINavigateLeftButtonDown, c.left);
        EXPECT_EQ(kInput::UINavigateRightButtonDown, !c.left);
        Key(c.key, false);
        EXPECT_EQ(c.left ? kInput::UINavigateLeftButtonUp : kInput::UINavigateRightButtonUp, true);
    }
}

TEST_F(MenuFlags, FlagsHoldForOneFrameAndAnyUpWhileAKeyIsHeld) {
    Key(Key::Escape, true);
    EXPECT_TRUE(kInput::UICancelButtonDown && kInput::UICancelButton);
    EXPECT_TRUE(kInput::UIAnyButtonDown);
    // With no new event the Down flag drops, while the flag for a held button stays.
    RunFrames(2);
    EXPECT_FALSE(kInput::UICancelButtonDown);
    EXPECT_TRUE(kInput::UICancelButton);
    // Unlike UICancelButtonUp, this flag is already true before the release, and it is false a
    // frame after it.
    EXPECT_TRUE(kInput::UIAnyButtonUp);  // held
    Key(Key::Escape, false);
    EXPECT_TRUE(kInput::UICancelButtonUp);
    RunFrames(1);
    EXPECT_FALSE(kInput::UIAnyButtonUp);
}

TEST_F(MenuFlags, AChangeOfControllerShowsForOneFrame) {
    // Until a device has been used all three types are true at once; the first pad button narrows
    // them to one.
    EXPECT_TRUE(kInput::controllerTypeIsKeyboard && kInput::controllerTypeIsMouse &&
                kInput::controllerTypeIsJoystick);
    // The connection comes before the button, as it carries the name that systemPlayerController
    // later shows for pad 3.
    Input::Push(PadConnectionEvent{3, true, "Pad"});
    Input::Push(PadButtonEvent{3, PadButton::A, true});
    RunFrames(1);
    EXPECT_TRUE(kInput::controllerChanged);
    EXPECT_TRUE(kInput::controllerTypeIsJoystick);
    EXPECT_FALSE(kInput::controllerTypeIsKeyboard);
    EXPECT_EQ(kInput::systemPlayerController, "Pad");
    EXPECT_FALSE(Input::cursorVisible);
    RunFrames(1);
    EXPECT_FALSE(kInput::controllerChanged);
}

}  // namespace

namespace {

TEST_F(MenuFlags, TheDevelopersModeLeavesTheCursorAlone) {
    kInput::editorOverride = true;
    Input::cursorVisible = true;
    // The same pad events hide the cursor when editorOverride is off.
    Input::Push(PadConnectionEvent{3, true, "Pad"});
    Input::Push(PadButtonEvent{3, PadButton::A, true});
    RunFrames(1);
    EXPECT_TRUE(Input::cursorVisible);
    kInput::SetCursor(false);
    EXPECT_FALSE(Input::cursorLocked);
}

}  // namespace
