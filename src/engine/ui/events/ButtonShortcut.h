#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerEvent.h"

// Lets a named action press the widget on its object exactly as a finger would, unless something covers it.
class ButtonShortcut final : public Behaviour {
public:
    std::string action;
    bool catchesHeld =
        false;  // is down whenever the action is: also when covered, or held since before it appeared
    // Of two that share a state, like left and right: when that one is let go, this one presses again.
    Handle<ButtonShortcut> opposite;
    FIELDS(ButtonShortcut, action, catchesHeld, opposite)

private:
    int Order() const override { return HookOrder::pointers + 2; }
    void OnDisable() override;
    void OnFrame() override;
    void Release();
    void Send(PointerEvent::Type aType);

    bool down = false;
};
