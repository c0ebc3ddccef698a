#pragma once

#include <optional>

#include "engine/input/Controls.h"

// Drives the player's vehicle the way a player at the keyboard would: it only presses and releases keys,
// which the game's input map turns into presses of the touch pad. It steers for a point a few waypoints
// down the track and holds the fire key while a rival is in front and in range.
class RaceBot {
public:
    // Call before each frame; it queues this frame's key changes.
    void Drive();
    // Lets go of every key it holds.
    void Release();

private:
    void Set(Key aKey, bool aDown, bool& aHeld);
    int NearestWaypoint() const;
    bool RivalAhead() const;

    bool left = false, right = false, brake = false, fire = false;
    int lastWaypoint = -1;
};
