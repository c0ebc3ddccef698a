/*
 * Counts the pointers over and pressing a button, and invokes its click event. CurrentState
 * derives the look from those counts and the focus whenever it is asked, and ButtonTint colours
 * the mesh by it. Enabled navigable buttons also join a shared list.
 */
#include "engine/ui/Button.h"

#include "engine/ui/events/EventSystem.h"

namespace {

std::vector<Button*> navigableButtons;

}  // namespace

const std::vector<Button*>& Button::Navigable() {
    return navigableButtons;
}

void Button::OnEnable() {
    if (navigable) navigableButtons.push_back(this);
}

void Button::OnDisable() {
    // Done whatever navigable says now, since it may have changed after OnEnable read it.
    std::erase(navigableButtons, this);
}

Button::State Button::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (presses > 0) return State::Pressed;
    const EventSystem* events = EventSystem::Current();
    // While the focus is in use only the selected button lights up, so a resting pointer cannot
    // light a second one.
    const bool highlighted =
        events && EventSystem::IsFocusInUse() ? events->Selected() == &Object() : hovers > 0;
    return highlighted ? State::Highlighted : State::Normal;
}

void Button::OnPointer(const PointerEvent& anEvent) {
    switch (anEvent.type) {
        case PointerEvent::Type::Enter:
            if (anEvent.fromKeys) break;
            ++hovers;
            // Keys then go on from the button that the player saw lit.
            if (navigable && interactable && EventSystem::Current() && !EventSystem::IsFocusInUse()) {
                EventSystem::Current()->Select(&Object());
            }
            break;
        case PointerEvent::Type::Exit:
            // Enters from keys were not counted, so their exits are not either. The floor of 0
            // absorbs an exit without a counted enter.
            if (!anEvent.fromKeys) hovers = std::max(hovers - 1, 0);
            break;
        case PointerEvent::Type::Down: ++presses; break;
        case PointerEvent::Type::Up: presses = std::max(presses - 1, 0); break;
        case PointerEvent::Type::Click:
            if (interactable && IsRunning()) onClick.Invoke(Object());
            break;
        default: break;
    }
}

void ButtonTint::ModifyMesh(UiMesh& aMesh) {
    const Button* button = Object().GetInParents<Button>();
    // The order must match that of Button::State, whose value is the index.
    const Color tints[] = {normal, highlighted, pressed, disabled};
    aMesh.Tint(button ? tints[static_cast<int>(button->CurrentState())] : normal);
}
