/*
 * Drives the engine's input layer from SDL's end and checks what game code reads back. The fixture
 * installs the input system and loads the action map before each test; a test then queues events,
 * calls Frame to pump them and run one engine frame, and only then reads Input or its player.
 * Presses, releases and typed text last a single frame, so the number of Frame calls between
 * checks matters. VirtualPad stands in for hardware and reports through SDL in the same way, so
 * its changes also need a Frame before they show.
 */
#include <SDL.h>

#include "engine/base/Files.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputPlayer.h"
#include "support/TestSupport.h"

// Devices as the system reports them: events pushed into SDL's own queue, and game pads plugged in as SDL's
// virtual joysticks, then read through the content's own map of actions.

namespace {
constexpr Vector2 screen{1280.0f, 720.0f};

class SystemEvents : public testing::Test {
protected:
    void SetUp() override {
        InstallInput();
        // The tests name actions such as "Steer Left" from this content file, so renaming or
        // rebinding one there can fail them.
        Input::SetMap(InputMap::Parse(ReadFile(SourceFolder() / "content/copy/InputMap.json")));
    }

    // Pumping comes first, so that the frame that follows sees the events queued since the last
    // call.
    void Frame() {
        pump.Pump(screen);
        RunFrames(1);
    }

    // A fatal assertion returns only from this helper, so the test itself runs on after a failed
    // push. SDL returns 1 when the event was queued and 0 when a filter dropped it.
    static void Push(SDL_Event anEvent) { ASSERT_EQ(SDL_PushEvent(&anEvent), 1) << SDL_GetError(); }

    // Only the scancode is filled in, so the bindings have to work from the key's position rather
    // than its key code.
    static void PushKey(SDL_Scancode aKey, bool aDown) {
        SDL_Event event{.type = static_cast<Uint32>(aDown ? SDL_KEYDOWN : SDL_KEYUP)};
        event.key.keysym.scancode = aKey;
        Push(event);
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, with y counted downwards.
    static void PushFinger(int aFinger, Uint32 aType, float anX, float aY) {
        SDL_Event event{.type = aType};
        event.tfinger.fingerId = aFinger;
        event.tfinger.x = anX;
        event.tfinger.y = aY;
        Push(event);
    }

    EventPump pump;
};

// A pad that SDL treats as plugged in, until it is destroyed.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .name = "Test Pad"};
        // A negative index means that SDL could not attach the pad; the joystick then stays null
        // and IsPlugged tells the test.
        index = SDL_JoystickAttachVirtualEx(&description);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    bool IsPlugged() const { return joystick; }

    // Takes -1 to 1 and scales it to SDL's 16-bit range, so -1 becomes -32767. The controller axis
    // doubles as the raw axis number. The update makes SDL pick up the new value at once.
    void SetAxis(SDL_GameControllerAxis anAxis, float aValue) {
        SDL_JoystickSetVirtualAxis(joystick, anAxis, static_cast<Sint16>(aValue * SDL_JOYSTICK_AXIS_MAX));
        SDL_JoystickUpdate();
    }
    void SetButton(SDL_GameControllerButton aButton, bool aDown) {
        SDL_JoystickSetVirtualButton(joystick, aButton, aDown);
        SDL_JoystickUpdate();
    }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};
}  // namespace

TEST_F(SystemEvents, KeysDriveTheNamedActionsOfTheMap) {
    InputPlayer& player = Input::Player();
    PushKey(SDL_SCANCODE_LEFT, true);
    Frame();
    EXPECT_TRUE(player.Pressed("Steer Left"));
    EXPECT_TRUE(player.Held("Steer Left"));
    EXPECT_FALSE(player.Held("Steer Right"));
    EXPECT_EQ(player.LastControllerType(), ControllerType::Keyboard);
    Frame();
    EXPECT_FALSE(player.Pressed("Steer Left"));
    EXPECT_TRUE(player.Held("Steer Left"));
    EXPECT_FALSE(player.Held("No Such Action"));

    // A tap that goes down and up between two frames is still seen held for one.
    PushKey(SDL_SCANCODE_SPACE, true);
    PushKey(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_TRUE(player.Pressed("Fire Primary"));
    Frame();
    // Both events arrived before the previous frame, yet the release is reported only now, so a
    // quick tap is not lost.
    EXPECT_TRUE(player.Released("Fire Primary"));
    EXPECT_FALSE(player.Held("Fire Primary"));

    // A window that loses the focus hears no releases, so everything lets go.
    SDL_Event lost{.type = SDL_WINDOWEVENT};
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(lost);
    Frame();
    // The left key was never sent up, so this release can only come from the lost focus.
    EXPECT_TRUE(player.Released("Steer Left"));
}

TEST_F(SystemEvents, TypedTextEndsLinesWithEnter) {
    SDL_Event text{.type = SDL_TEXTINPUT};
    std::strcpy(text.text.text, "Grïst");
    Push(text);
    // Enter arrives as a key and not as text, yet it must add the line end after the text queued
    // before it.
    PushKey(SDL_SCANCODE_RETURN, true);
    Frame();
    EXPECT_EQ(Input::TypedText(), "Grïst\n");
    Frame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(SystemEvents, FingersAreTrackedApartAndListedOnceMoreWhenLifted) {
    PushFinger(7, SDL_FINGERDOWN, 0.25f, 0.25f);
    PushFinger(9, SDL_FINGERDOWN, 0.75f, 0.5f);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // x is 0.25 * 1280 = 320; y is flipped to count upwards, (1 - 0.25) * 720 = 540.
    EXPECT_TRUE(Distance(Input::Touches()[0].position, {320, 540}) < 1e-3f);
    EXPECT_TRUE(Distance(Input::Touches()[1].position, {960, 360}) < 1e-3f);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerPressed());

    PushFinger(7, SDL_FINGERMOTION, 0.3f, 0.25f);
    PushFinger(7, SDL_FINGERUP, 0.3f, 0.25f);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The move and the lift fall in one frame, and the ended touch still carries the motion: 0.05
    // * 1280 = 64.
    EXPECT_TRUE(Distance(Input::Touches()[0].motion, {64, 0}) < 1e-3f);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Held);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 9);
    EXPECT_EQ(Input::LastControllerType(), ControllerType::Touch);
}

TEST_F(SystemEvents, PadsPlugInAndOutWhileTheGameRuns) {
    std::vector<std::string> heard;
    Input::OnJoystickConnected([&](const Joystick& aPad) { heard.push_back("+" + aPad.name); });
    Input::OnJoystickDisconnected([&](const Joystick& aPad) { heard.push_back("-" + aPad.name); });
    Frame();
    {
        VirtualPad pad;
        // Skips rather than fails where SDL cannot provide virtual joysticks.
        if (!pad.IsPlugged()) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
        Frame();
        Frame();
        ASSERT_EQ(Input::Joysticks().size(), 1u);
        EXPECT_EQ(heard, std::vector<std::string>{"+Test Pad"});

        InputPlayer& player = Input::Player();
        pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
        Frame();
        EXPECT_TRUE(player.Pressed("Drift"));
        EXPECT_EQ(player.LastControllerType(), ControllerType::Joystick);

        // Within the dead zone a stick reads as centred; beyond it the value rises from zero.
        const struct {
            // The values fit a dead zone of 0.2 with a linear rise: (0.6 - 0.2) / (1 - 0.2) = 0.5.
            // Tilting left is negative for SDL but positive for "Steer Left".
            float raw, steer;
        } tilts[] = {{-0.15f, 0.0f}, {-0.6f, 0.5f}, {-1.0f, 1.0f}, {0.6f, -0.5f}};
        for (const auto& tilt : tilts) {
            SCOPED_TRACE(tilt.raw);
            pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, tilt.raw);
            Frame();
            EXPECT_NEAR(player.Axis("Steer Left"), tilt.steer, 0.01f);
            EXPECT_EQ(player.Held("Steer Left"), tilt.steer > 0.0f);
        }
        // The system counts a stick's y downwards; the game upwards.
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
        Frame();
        EXPECT_NEAR(Input::Joysticks()[0].Axis(PadAxis::LeftY), 1.0f, 0.01f);
    }
    Frame();
    Frame();
    EXPECT_TRUE(Input::Joysticks().empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"+Test Pad", "-Test Pad"}));
    // The A button was still down when the pad went, so unplugging has to let go of it.
    EXPECT_FALSE(Input::Player().Held("Drift"));
}
