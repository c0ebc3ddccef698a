#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

// Gives an object of the interface a rectangle. One without this component fills its parent's.
//
// The anchors are shares of the parent's rectangle. The object's local position is the anchored position: the
// offset of the pivot from its place between the anchors. The object's turn about z and its scale act around
// the pivot. Its world position means nothing unless all the anchors above it are centred; use
// CanvasPosition.
class RectTransform final : public Component {
public:
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 aPosition);

    // Of the pivot, from the canvas's centre.
    Vector2 CanvasPosition() const;
    void SetCanvasPosition(Vector2 aPosition);

    Vector2 Size() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};  // the size, beyond the distance between the anchors
    FIELDS(RectTransform, anchorMin, anchorMax, pivot, sizeDelta)
};
