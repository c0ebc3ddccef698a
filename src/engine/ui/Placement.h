#pragma once

#include "engine/math/Rect.h"

class SceneObject;

// Where an object of the interface lies: its rectangle in its own coordinates, whose origin is the pivot, and
// how those map onto the canvas.
struct Placement {
    // Worked out afresh from the ancestors, so it is right straight after any change, also while inactive.
    static Placement Of(const SceneObject& anObject);
    Placement OfChild(const SceneObject& aChild) const;

    Vector2 ToCanvas(Vector2 aLocalPoint) const {
        return origin + xAxis * aLocalPoint.x + yAxis * aLocalPoint.y;
    }
    // Not finite when the object is scaled to nothing.
    Vector2 ToLocal(Vector2 aCanvasPoint) const;
    bool Contains(Vector2 aCanvasPoint) const { return rect.Contains(ToLocal(aCanvasPoint)); }
    Rect CanvasBounds() const;

    Rect rect;
    Vector2 origin;
    Vector2 xAxis = Vector2::right;
    Vector2 yAxis = Vector2::up;
};
