/*
 * Hands the event to the enabled components on one object that are pointer handlers and take its
 * type, each call wrapped in Guarded.
 */
#include "engine/ui/events/PointerEvent.h"

#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

void PointerEvent::SendTo(SceneObject& anObject) const {
    anObject.ForEachComponent([this](Component& aComponent) {
        auto* handler = dynamic_cast<PointerHandler*>(&aComponent);
        if (handler && aComponent.IsEnabled() && handler->Takes(type)) {
            Guarded(aComponent, [&] { handler->OnPointer(*this); });
        }
    });
}
