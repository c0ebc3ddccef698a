/*
 * Answers questions about named actions from values worked out once per frame. Input::BeginFrame
 * calls Update after the devices have changed; it moves each value into before and computes the
 * new one. Held, Pressed and Released then compare the two against a threshold, so they agree
 * throughout the frame.
 */
#include "engine/input/InputPlayer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"

namespace {

// How far a stick or trigger travels beyond its dead zone before it counts as a button.
constexpr float ButtonThreshold = 0.3f;

// Keys pass through this too: one with a factor of 0.25 moves the axis but never counts as held.
bool IsDown(float aValue, InputPlayer::Side aSide) {
    return (aSide == InputPlayer::Side::Positive ? aValue : -aValue) > ButtonThreshold;
}

}  // namespace

float InputPlayer::Axis(std::string_view anAction) const {
    return ValueOf(anAction).now;
}

bool InputPlayer::Held(std::string_view anAction, Side aSide) const {
    return IsDown(ValueOf(anAction).now, aSide);
}

// An edge is a crossing of the threshold: going from 0.2 to 0.5 presses, going on to 0.9 does not.
bool InputPlayer::Pressed(std::string_view anAction, Side aSide) const {
    const Value value = ValueOf(anAction);
    return IsDown(value.now, aSide) && !IsDown(value.before, aSide);
}

bool InputPlayer::Released(std::string_view anAction, Side aSide) const {
    const Value value = ValueOf(anAction);
    return !IsDown(value.now, aSide) && IsDown(value.before, aSide);
}

// Reads the devices directly, so buttons count even if no action uses them, while sticks, triggers
// and touches do not.
bool InputPlayer::AnyPressed() const {
    return Input::AnyKeyPressed() || std::ranges::any_of(joysticks, [](int anId) {
               return Input::devices.FindJoystick(anId)->buttons.AnyPressed();
           });
}

bool InputPlayer::AnyReleased() const {
    const Devices& devices = Input::devices;
    return devices.keys.AnyReleased() || devices.mouseButtons.AnyReleased() ||
           std::ranges::any_of(joysticks,
                               [&](int anId) { return devices.FindJoystick(anId)->buttons.AnyReleased(); });
}

ControllerType InputPlayer::LastControllerType() const {
    return Input::LastControllerType().value_or(ControllerType::Keyboard);
}

void InputPlayer::AddJoystick(int anId) {
    // Only connected pads are taken, since other methods dereference the lookup, and each only
    // once.
    if (Input::devices.FindJoystick(anId) && std::ranges::count(joysticks, anId) == 0) {
        joysticks.push_back(anId);
    }
}

const Joystick* InputPlayer::FirstJoystick() const {
    return joysticks.empty() ? nullptr : Input::devices.FindJoystick(joysticks.front());
}

void InputPlayer::Update() {
    const InputMap& map = Input::Map();
    values.resize(map.ActionCount());
    for (int action = 0; action < map.ActionCount(); ++action) {
        Value& value = values[action];
        value.before = value.now;
        // A value set on screen overrides the devices entirely until it returns to 0.
        value.now = value.onScreen != 0.0f ? value.onScreen : map.Evaluate(action, Input::devices, joysticks);
    }
}

InputPlayer::Value InputPlayer::ValueOf(std::string_view anAction) const {
    // An unknown action's -1 becomes the largest size_t, fails the bound and reads as zero.
    const size_t index = Input::Map().IndexOf(anAction);
    return index < values.size() ? values[index] : Value();
}
