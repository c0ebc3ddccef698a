/*
 * Turns a point on the ground into key events: BearingOf measures it against the car's axes,
 * SteerFor picks the side, and HoldKey queues only changes. The held flags belong to the caller
 * and must last between calls, or presses would repeat.
 */
#include "playtest/BotControls.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

Vector3 Flat(Vector3 aVector) {
    aVector.y = 0.0f;
    const float length = std::sqrt(aVector.x * aVector.x + aVector.z * aVector.z);
    // The threshold avoids dividing by almost nothing.
    return length > 1e-4f ? aVector * (1.0f / length) : Vector3::zero;
}

float ForwardSpeed() {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    const Handle<RigidBody>& body = car ? car->rigidBody : Handle<RigidBody>{};
    return body ? Dot(body->Velocity(), car->Object().Forward()) : 0.0f;
}

float FlatDistance(Vector3 aFrom, Vector3 aTo) {
    const float x = aTo.x - aFrom.x, z = aTo.z - aFrom.z;
    return std::sqrt(x * x + z * z);
}

void HoldKey(Key aKey, bool aDown, bool& aHeld) {
    if (aDown == aHeld) return;
    aHeld = aDown;
    Input::Push(KeyEvent{aKey, aDown});
}

Bearing BearingOf(const SceneObject& aCar, Vector3 aPoint) {
    const Vector3 toPoint = Flat(aPoint - aCar.Position());
    return {Dot(toPoint, Flat(aCar.Rotation() * Vector3::right)), Dot(toPoint, Flat(aCar.Forward()))};
}

void SteerFor(Bearing aBearing, float aDeadZone, bool& aLeft, bool& aRight) {
    const bool behind = aBearing.ahead < 0.0f;
    // Behind the car the dead zone is ignored, and a side of exactly 0 goes right, so exactly one
    // key is held.
    HoldKey(Key::Right, aBearing.side > aDeadZone || (behind && aBearing.side >= 0.0f), aRight);
    HoldKey(Key::Left, aBearing.side < -aDeadZone || (behind && aBearing.side < 0.0f), aLeft);
}
