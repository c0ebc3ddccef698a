#pragma once

#include "engine/input/Controls.h"
#include "engine/math/Vector3.h"

class SceneObject;

// What the playtest's bots share: directions on the ground, and keys pressed and let go as a player's
// fingers would.

// The direction on the ground, of unit length, or zero for one that stands straight up or is too short.
Vector3 Flat(Vector3 aVector);
float FlatDistance(Vector3 aFrom, Vector3 aTo);

// The player's car's speed along its nose, in units a second; negative while it backs up.
float ForwardSpeed();

// Queues a press or a release of the key when it changes from what `aHeld` says, and records it there.
void HoldKey(Key aKey, bool aDown, bool& aHeld);

// Where a point lies from a car, on the ground: the sine of the angle to it (positive to the right) and its
// cosine (negative behind).
struct Bearing {
    float side = 0.0f;
    float ahead = 0.0f;
};
Bearing BearingOf(const SceneObject& aCar, Vector3 aPoint);

// Steers all or nothing: straight while the side is within the dead zone, and hard round the nearer way
// for a point behind.
void SteerFor(Bearing aBearing, float aDeadZone, bool& aLeft, bool& aRight);
