#pragma once

#include <deque>
#include <functional>

#include "engine/input/Devices.h"
#include "engine/input/InputPlayer.h"

class InputMap;

// This frame's snapshot of the input devices. Events queue up between frames and take effect in BeginFrame,
// so everything that asks during one frame gets the same answer. Positions are screen pixels from the bottom
// left.
class Input {
public:
    using JoystickListener = std::function<void(const Joystick&)>;

    static void Push(InputEvent anEvent);
    static void BeginFrame();

    static bool Held(Key aKey) { return devices.keys.Held(aKey); }
    static bool Pressed(Key aKey) { return devices.keys.Pressed(aKey); }
    static bool Released(Key aKey) { return devices.keys.Released(aKey); }
    static bool Held(MouseButton aButton) { return devices.mouseButtons.Held(aButton); }
    static bool Pressed(MouseButton aButton) { return devices.mouseButtons.Pressed(aButton); }
    static bool Released(MouseButton aButton) { return devices.mouseButtons.Released(aButton); }
    // Mouse buttons count as keys here.
    static bool AnyKeyHeld() { return devices.keys.AnyHeld() || devices.mouseButtons.AnyHeld(); }
    static bool AnyKeyPressed() { return devices.keys.AnyPressed() || devices.mouseButtons.AnyPressed(); }
    // Enter arrives as '\n'.
    static const std::string& TypedText() { return devices.typedText; }

    static bool HasMouse() { return devices.mousePosition.has_value(); }
    static Vector2 MousePosition() { return devices.mousePosition.value_or(Vector2()); }
    static Vector2 MouseMotion() { return devices.mouseMotion; }
    static float MouseWheel() { return devices.wheel; }
    static const std::vector<Touch>& Touches() { return devices.touches; }

    // The primary pointer: the first finger on the screen, or else the mouse with its left button.
    static Vector2 PointerPosition();
    static Vector2 PointerMotion();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();

    // A locked cursor stays put and points at nothing, while the mouse's motion is still reported.
    static inline bool cursorLocked = false;
    static inline bool cursorVisible = true;

    static const std::vector<Joystick>& Joysticks() { return devices.joysticks; }
    static void OnJoystickConnected(JoystickListener aListener);
    static void OnJoystickDisconnected(JoystickListener aListener);
    // None until some device has been used.
    static std::optional<ControllerType> LastControllerType() { return devices.lastActive; }

    static void SetMap(InputMap aMap);
    static const InputMap& Map();
    // The game has one seat, so every number gives the same player, who owns every pad.
    static InputPlayer& Player(int aNumber = 0);
    // The player who works the menus; it has only the pads that it is given.
    static InputPlayer& SystemPlayer() { return systemPlayer; }
    // Lets a control on the screen drive one of the player's actions from the next frame on; 0 lets go.
    static void SetOnScreenValue(std::string_view anAction, float aValue);

private:
    friend class InputPlayer;

    static void ChangeConnection(const PadConnectionEvent& anEvent);

    static inline Devices devices;
    static inline std::deque<InputEvent> queue;
    static inline InputPlayer player, systemPlayer;
    static inline std::vector<JoystickListener> connectListeners, disconnectListeners;
    static inline int unsettledFrames = 0;  // until the actions' values stop changing by themselves
};
