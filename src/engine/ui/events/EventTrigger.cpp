/*
 * Maps an event type to its UiEvent and invokes that; types without one, such as Drag, are not
 * taken.
 */
#include "engine/ui/events/EventTrigger.h"

bool EventTrigger::Takes(PointerEvent::Type aType) const {
    const UiEvent* event = EventFor(aType);
    return event && !event->IsEmpty();
}

void EventTrigger::OnPointer(const PointerEvent& anEvent) {
    // Relies on Takes having said yes for this type, as PointerEvent::SendTo ensures, because
    // EventFor can return null.
    EventFor(anEvent.type)->Invoke(Object());
}

const UiEvent* EventTrigger::EventFor(PointerEvent::Type aType) const {
    switch (aType) {
        case PointerEvent::Type::Enter: return &onEnter;
        case PointerEvent::Type::Exit: return &onExit;
        case PointerEvent::Type::Down: return &onDown;
        case PointerEvent::Type::Held: return &onHeld;
        case PointerEvent::Type::Up: return &onUp;
        case PointerEvent::Type::Click: return &onClick;
        default: return nullptr;
    }
}
