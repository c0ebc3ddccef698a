/*
 * Parses a binding from scene text, and invokes bound handlers before run-time listeners.
 */
#include "engine/ui/events/UiEvent.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

UiEvent UiEvent::FromText(std::string_view aText) {
    UiEvent event;
    if (aText.empty()) return event;
    const size_t open = aText.find('(');
    EventBinding& binding = event.bindings.emplace_back();
    binding.handler = aText.substr(0, open);
    if (open != aText.npos) {
        // In "OnSlotClick(2)" the bracket is at 11 and the size is 14, so one character from 12 is
        // parsed.
        if (aText.ends_with(')'))
            binding.argument = ParseInt(aText.substr(open + 1, aText.size() - open - 2));
        if (!binding.argument) Raise("\"{}\" needs a whole number between its brackets", aText);
    }
    return event;
}

void UiEvent::Invoke(SceneObject& aSender) const {
    // A copy, since a call may change the lists being looped over.
    const UiEvent present = *this;
    for (const EventBinding& binding : present.bindings) binding.Invoke(aSender);
    for (const auto& listener : present.listeners) listener();
}
