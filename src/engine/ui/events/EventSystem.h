#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class FocusMap;

// Holds the focus and works it from keys and game pads, through the system player's actions "UIHorizontal",
// "UIVertical" and "UISubmit".
//
// While one of those devices was used last, some button has the focus whenever one can be reached. A button
// that something covers cannot, so a pop-up that blocks pointers also captures the focus, and a fade holds
// off a submit.
class EventSystem final : public Behaviour {
public:
    static Handle<EventSystem> Current();
    // Whether the player is using a device that goes by the focus.
    static bool IsFocusInUse();

    Handle<SceneObject> Selected() const { return selected; }
    void Select(SceneObject* anObject);

private:
    int Order() const override { return HookOrder::pointers + 1; }
    void OnEnable() override;
    void OnFrame() override;

    void KeepFocusReachable(const FocusMap& aMap);
    Vector2 NavigationStep();
    void Navigate(const FocusMap& aMap, Vector2 aDirection);
    void Submit();
    void EndPress();

    Handle<SceneObject> selected;
    Handle<SceneObject> entered;  // got an Enter from navigation and is owed the Exit
    Handle<SceneObject> pressed;
    Vector2 heldDirection;
    float repeatTime = 0.0f;
};
