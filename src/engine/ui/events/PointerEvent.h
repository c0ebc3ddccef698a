#pragma once

#include "engine/math/Vector2.h"

class SceneObject;

// Something that a finger or the mouse did to a widget. Keys and game pads act through the same events.
struct PointerEvent {
    enum class Type {
        Enter,  // these two go to the object under the pointer and to all its ancestors
        Exit,
        Down,  // these four go to the nearest of those that takes any of them
        Held,  // in every frame of a press, its first included
        Up,    // always follows Down, even when the object has been hidden since
        Click,
        BeginDrag,  // these three go to the nearest that takes drags; a drag cancels another object's press
        Drag,
        EndDrag,
        Scroll,
    };

    // To the enabled handlers on that one object.
    void SendTo(SceneObject& anObject) const;

    Type type = Type::Enter;
    Vector2 position;  // in canvas units, like the motion
    Vector2 motion;
    float wheel = 0.0f;
    bool fromKeys = false;
};

// A component that takes pointer events.
class PointerHandler {
public:
    virtual bool Takes(PointerEvent::Type aType) const = 0;
    virtual void OnPointer(const PointerEvent& anEvent) = 0;

protected:
    ~PointerHandler() = default;
};
