#pragma once

#include <vector>

#include "engine/input/Controls.h"

struct Joystick;

// The named actions as one player works them: with the keyboard, mouse and screen, which everybody shares,
// and with the game pads given to that player. Every action is an axis and two buttons, one for each side of
// it. An action that the map lacks is never held.
class InputPlayer {
public:
    enum class Side { Positive, Negative };

    float Axis(std::string_view anAction) const;
    bool Held(std::string_view anAction, Side aSide = Side::Positive) const;
    bool Pressed(std::string_view anAction, Side aSide = Side::Positive) const;
    bool Released(std::string_view anAction, Side aSide = Side::Positive) const;

    // Any key, mouse button or button of the player's pads.
    bool AnyPressed() const;
    bool AnyReleased() const;

    // The keyboard until some device has been used.
    ControllerType LastControllerType() const;

    // Other players keep the pad too.
    void AddJoystick(int anId);
    const Joystick* FirstJoystick() const;

private:
    friend class Input;

    struct Value {
        float now = 0.0f, before = 0.0f;
        float onScreen = 0.0f;
    };

    void Update();
    Value ValueOf(std::string_view anAction) const;

    std::vector<Value> values;  // by the map's action index
    std::vector<int> joysticks;
};
