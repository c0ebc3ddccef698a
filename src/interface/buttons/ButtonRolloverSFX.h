#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

class Button;

// Plays "Interface/Rollover" when the pointer enters an interactable button on its object. Every page button
// gets one when its page first opens.
class ButtonRolloverSFX final : public Component, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override { return aType == PointerEvent::Type::Enter; }
    void OnPointer(const PointerEvent& anEvent) override;
};
