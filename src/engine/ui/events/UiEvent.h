#pragma once

#include <functional>
#include <vector>

#include "engine/scene/EventBinding.h"

// What a widget calls: the handlers bound in the scene file, then the listeners added at run time.
class UiEvent {
public:
    // In a scene file, "OnBackClick" or "OnSlotClick(2)" binds one handler on the widget or its nearest
    // ancestor that has it.
    static UiEvent FromText(std::string_view aText);

    void AddListener(std::function<void()> aListener) { listeners.push_back(std::move(aListener)); }
    // The bound handlers stay.
    void RemoveListeners() { listeners.clear(); }
    bool IsEmpty() const { return bindings.empty() && listeners.empty(); }

    // Calls all those present now, whatever the calls add or remove.
    void Invoke(SceneObject& aSender) const;

private:
    std::vector<EventBinding> bindings;
    std::vector<std::function<void()>> listeners;
    FIELDS(UiEvent, bindings)
};
