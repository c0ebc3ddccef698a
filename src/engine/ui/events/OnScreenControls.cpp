#include "engine/ui/events/OnScreenControls.h"

#include "engine/input/Input.h"

using Type = PointerEvent::Type;

bool OnScreenButton::Takes(Type aType) const {
    return aType == Type::Down || aType == Type::Up;
}

void OnScreenButton::OnPointer(const PointerEvent& anEvent) {
    // A key drives the action by itself, and would never be let go if it also held it from here.
    if (!anEvent.fromKeys) Input::SetOnScreenValue(action, anEvent.type == Type::Down ? 1.0f : 0.0f);
}

bool OnScreenStick::Takes(Type aType) const {
    return aType == Type::Down || aType == Type::Held || aType == Type::Up;
}

void OnScreenStick::OnPointer(const PointerEvent& anEvent) {
    if (anEvent.type != Type::Held) centre = anEvent.position;
    const Vector2 tilt = (anEvent.position - centre) / reach;
    Input::SetOnScreenValue(horizontalAction, Clamp(tilt.x, -1.0f, 1.0f));
    Input::SetOnScreenValue(verticalAction, Clamp(tilt.y, -1.0f, 1.0f));
}
