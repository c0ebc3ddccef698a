#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerEvent.h"

class RectTransform;

// Moves a child that is larger than its own rectangle: by dragging, with some glide, by the wheel, and to
// keep the focused button in sight. The content never leaves a gap. Add a ClipRect and a raycast target
// beside it.
class ScrollView final : public Behaviour, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override { return aType >= PointerEvent::Type::BeginDrag; }
    void OnPointer(const PointerEvent& anEvent) override;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    FIELDS(ScrollView, content, horizontal, vertical)

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void MoveBy(Vector2 anOffset);
    Vector2 OffsetThatShowsFocus() const;

    Vector2 velocity;
    Vector2 dragged;  // in this frame
    bool dragging = false;
};
