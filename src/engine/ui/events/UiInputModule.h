#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerEvent.h"

// Hit-tests the canvas for the mouse and for each finger, every frame, and sends the pointer events.
class UiInputModule final : public Behaviour {
public:
    // Whether the mouse or a finger is over any pointer target.
    static bool IsPointerOverUi();

    // The second switch counts only once the screen has been touched. Fingers work whatever these say.
    bool allowMouseInput = true;
    bool allowMouseInputIfTouchSupported = true;
    FIELDS(UiInputModule, allowMouseInput, allowMouseInputIfTouchSupported)

private:
    struct Sample {
        std::optional<Vector2> pixel;  // none for a pointer that has gone
        bool pressed = false;
        bool held = false;
        float wheel = 0.0f;
    };

    class Pointer {
    public:
        void Update(const Sample& aSample);
        bool IsOverUi() const { return !hovered.empty(); }

    private:
        void Hover(SceneObject* aTarget);
        void Press(SceneObject* aTarget);
        void Hold();
        void Release(SceneObject* aTarget);
        void Send(PointerEvent::Type aType, SceneObject* anObject);

        PointerEvent event;
        std::vector<Handle<SceneObject>> hovered;  // the target and its ancestors
        Handle<SceneObject> pressed, draggable;
        Vector2 pressPosition;
        bool dragging = false;
    };

    int Order() const override { return HookOrder::pointers; }
    void OnEnable() override;
    void OnFrame() override;
    Sample MouseSample() const;

    Pointer mouse;
    std::map<int, Pointer> fingers;
    std::vector<int> lifted;
    bool touched = false;
};
