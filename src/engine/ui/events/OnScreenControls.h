#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

// Holds one of the player's named actions down while it is pressed.
class OnScreenButton final : public Component, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override;
    void OnPointer(const PointerEvent& anEvent) override;

    std::string action;
    FIELDS(OnScreenButton, action)
};

// An area that drives two of the player's axes like a stick centred wherever the finger came down.
class OnScreenStick final : public Component, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override;
    void OnPointer(const PointerEvent& anEvent) override;

    std::string horizontalAction, verticalAction;
    float reach = 90.0f;  // canvas units to full tilt
    FIELDS(OnScreenStick, horizontalAction, verticalAction, reach)

private:
    Vector2 centre;
};
