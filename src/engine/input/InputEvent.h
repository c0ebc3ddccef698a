#pragma once

#include <string>
#include <variant>

#include "engine/input/Controls.h"
#include "engine/math/Vector2.h"

// What a device can report. The window's events are translated into these; anything else that wants to act
// as a player pushes them itself with Input::Push. Positions are screen pixels from the bottom left corner.

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;  // UTF-8
};

struct MouseMoveEvent {
    Vector2 position;
    Vector2 motion;  // still reported while the cursor is locked and the position stands still
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

struct WheelEvent {
    float notches;  // positive away from the player
};

enum class TouchPhase { Began, Held, Ended };

struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

struct PadConnectionEvent {
    int pad;
    bool connected;
    std::string name;
};

struct PadButtonEvent {
    int pad;
    PadButton button;
    bool down;
};

struct PadAxisEvent {
    int pad;
    PadAxis axis;
    float value;  // raw: the dead zone is applied on reading
};

// Lets go of everything. A window that loses the focus never hears of the releases.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                                PadConnectionEvent, PadButtonEvent, PadAxisEvent, ReleaseAllEvent>;
