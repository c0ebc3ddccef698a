#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/UiEvent.h"

// Clicked by a press and a release on it, or by the submit action while it has the focus. It needs a graphic
// that is a raycast target, on its object or below. When it is not interactable it still blocks.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // The running buttons that keys and pads can move the focus to.
    static const std::vector<Button*>& Navigable();

    State CurrentState() const;

    bool Takes(PointerEvent::Type aType) const override { return aType <= PointerEvent::Type::Click; }
    void OnPointer(const PointerEvent& anEvent) override;

    bool interactable = true;
    bool navigable = true;  // read when it is enabled
    int focusPriority = 0;  // the highest gets the focus when nothing has it
    UiEvent onClick;
    FIELDS(Button, interactable, navigable, focusPriority, onClick)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int hovers = 0;
    int presses = 0;
};

// Tints the graphic on its object by the state of the nearest button on or above it.
class ButtonTint final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& aMesh) override;

    Color normal = Color::white, highlighted = Color::white, pressed = Color::white, disabled = Color::white;
    FIELDS(ButtonTint, normal, highlighted, pressed, disabled)
};
