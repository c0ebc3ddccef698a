#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/UiEvent.h"

// Turns the pointer events on its object into calls. It takes only those that something listens to.
class EventTrigger final : public Component, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override;
    void OnPointer(const PointerEvent& anEvent) override;

    UiEvent onEnter, onExit, onDown, onHeld, onUp, onClick;
    FIELDS(EventTrigger, onEnter, onExit, onDown, onHeld, onUp, onClick)

private:
    const UiEvent* EventFor(PointerEvent::Type aType) const;
};
