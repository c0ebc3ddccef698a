/*
 * Adds a press-down event to the normal button handling.
 */
#include "interface/buttons/KButton.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

void KButton::Press() {
    if (Object().IsActive() && IsEnabled() && interactable) onPointerDown.Invoke(Object());
}

void KButton::OnPointer(const PointerEvent& anEvent) {
    if (anEvent.type == PointerEvent::Type::Down) Log::Info("OnPointerDown");
    // The base handles the event first, so its work is done before the listeners run.
    Button::OnPointer(anEvent);
    if (anEvent.type == PointerEvent::Type::Down) Press();
}
