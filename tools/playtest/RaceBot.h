#pragma once

#include <optional>

#include "engine/input/Controls.h"
#include "engine/math/Vector3.h"

// Drives the player's vehicle the way a player at the keyboard would: it only presses and releases keys,
// which the game's input map turns into presses of the touch pad. It steers for a point a few waypoints
// down the track, or in a team battle or a boss fight for the nearest rival ahead of it while it has
// ammunition to fire at it (dry, it keeps to the racing line and makes for the ammunition boxes along it; in
// a team battle it waits for rivals that have fallen behind or keep beside it), holds both
// fire keys while a rival is in front and in range (letting go now and then of a gun that shoots as its
// trigger is released), sets its special going now and then when one is, and
// presses the reset key when its car has stood stuck against something.
class RaceBot {
public:
    // Call before each frame; it queues this frame's key changes.
    void Drive();
    // Lets go of every key it holds.
    void Release();

private:
    int NearestWaypoint() const;
    int NearestWaypoint(Vector3 aPosition) const;
    // In a team battle, whether a rival is close abeam or behind the car, out of its guns' reach, or all of
    // them are nearer behind it round the track than ahead.
    bool WaitForTheRivals() const;
    // Rivals are the AI's vehicles: in a team battle the player's team mates are spared.
    bool RivalAhead() const;
    // In a boss fight, whether the boss is close ahead or close behind.
    bool HoldBackForTheBoss() const;
    // Where the next ammunition box ahead lies, in a fight with nothing left to fire.
    std::optional<Vector3> AmmunitionAhead() const;
    // Where the rival worth chasing is, in a fight, if one is near and there is something to shoot it with.
    std::optional<Vector3> Quarry() const;

    // Taps the reset key once the car has stood still for a while in a running race.
    void GetUnstuck();

    bool left = false, right = false, brake = false, fire = false, fire2 = false, special = false,
         reset = false;
    int lastWaypoint = -1;
    bool waiting = false;      // for the rivals, in a team battle
    float waitedFor = 0.0f;    // game seconds, since a rival was last in the sights
    bool pulse = false;        // braking in alternate frames
    Vector3 stuckSince;        // where the car stood when the watch began
    float stuckWatch = 0.0f;   // game seconds since then
    float specialWait = 0.0f;  // game seconds until it may press the special again
    float heldFor = 0.0f;      // game seconds that the fire key has been down
};
