#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

class Button;

// A snapshot of the shown canvas that tells which buttons are within reach and how they lie to each other. It
// is good until the scene changes.
class FocusMap {
public:
    FocusMap();

    // Whether a pointer target that is drawn later lies over the object's middle.
    bool IsCovered(const SceneObject& anObject) const;
    // Active, not covered and, if it is a button, interactable.
    bool IsReachable(const SceneObject& anObject) const;

    // Each is none when no button qualifies.
    Button* Preferred() const;
    Button* NearestTo(const SceneObject& anObject) const;
    Button* NextFrom(const SceneObject& anObject, Vector2 aDirection) const;

private:
    Button* Cheapest(FunctionRef<float(const Button&, Rect)> aCost) const;

    std::vector<ShownGraphic> targets;
    Rect canvasRect;
};
