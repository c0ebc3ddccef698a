#pragma once

#include <optional>

#include "engine/math/Vector2.h"

// What happened to the window since the last pump.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    std::optional<bool> focused;    // the new state, when it changed
    std::optional<bool> minimised;  // likewise
};

// Empties the system's event queue into Input, opens game pads as they are plugged in, and applies Input's
// cursor switches. Create it after the window and call Pump once before every frame.
class EventPump {
public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Positions are scaled to aScreenSize, the size in which the game draws, whatever the window's own.
    WindowEvents Pump(Vector2 aScreenSize);

private:
    void ApplyCursor();

    bool cursorLocked = false;
    bool cursorVisible = true;
};
