#pragma once

#include "engine/ui/Button.h"

// A button that also reports the moment it is pressed down, for controls that act on the press.
class KButton final : public Button {
public:
    // Fires onPointerDown while the button is active and interactable.
    void Press();
    void OnPointer(const PointerEvent& anEvent) override;

    UiEvent onPointerDown;
    DERIVED_FIELDS(KButton, Button, onPointerDown)
};
