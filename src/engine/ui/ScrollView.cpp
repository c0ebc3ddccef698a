/*
 * Pointer events only gather motion and velocity; OnLateFrame spends them once a frame through
 * MoveBy. While dragging, the content follows the pointer and the velocity is measured. Otherwise
 * it glides and eases towards the focused object. MoveBy corrects every move so that the content
 * keeps covering the view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

namespace {

constexpr float glideDamping = 5.0f;  // per second
constexpr float wheelNotch = 140.0f;  // canvas units
constexpr float focusMargin = 60.0f;
constexpr float focusRate = 14.0f;  // per second

// The least move that brings the inner span inside the outer one.
float ShiftInto(float anInnerLow, float anInnerHigh, float anOuterLow, float anOuterHigh) {
    // An inner span of 5 to 15 in an outer one of 0 to 10 moves by -5.
    return anInnerLow < anOuterLow ? anOuterLow - anInnerLow : std::min(anOuterHigh - anInnerHigh, 0.0f);
}

// The least move that lets the content cover the view; a content that is too short goes to the view's start.
float ShiftToCover(float aLow, float aHigh, float aViewLow, float aViewHigh) {
    if (aHigh - aLow <= aViewHigh - aViewLow) return aViewLow - aLow;
    // Here the view must lie inside the content, so the roles are swapped and the sign turned:
    // content from 10 to 300 over a view from 0 to 100 moves by -10.
    return -ShiftInto(aViewLow, aViewHigh, aLow, aHigh);
}

}  // namespace

void ScrollView::OnPointer(const PointerEvent& anEvent) {
    if (anEvent.type == PointerEvent::Type::Scroll) {
        // A velocity v that decays at this damping travels v / glideDamping in all, so a wheel
        // value of 1 adds 700 units per second and scrolls 140 units.
        velocity += Vector2{anEvent.wheel, -anEvent.wheel} * (wheelNotch * glideDamping);
        return;
    }
    // This relies on Takes: any type let through other than EndDrag counts as dragging.
    dragging = anEvent.type != PointerEvent::Type::EndDrag;
    if (anEvent.type == PointerEvent::Type::Drag) dragged += anEvent.motion;
}

void ScrollView::OnDisable() {
    velocity = dragged = {};
    dragging = false;
}

void ScrollView::OnLateFrame() {
    const float delta = Time::UnscaledDelta();
    // A frame without time would divide by zero below; the gathered motion waits for the next one.
    if (!content || delta <= 0.0f) return;
    if (dragging) {
        // Blending over frames evens out jerks, and holding still before letting go lets the glide
        // die away.
        velocity = Lerp(velocity, dragged / delta, 0.4f);
        MoveBy(dragged);
    } else {
        const float kept = std::exp(-glideDamping * delta);
        // The exact distance covered under exponential decay, so the glide does not depend on the
        // frame rate.
        MoveBy(dragged + velocity * ((1.0f - kept) / glideDamping) +
               OffsetThatShowsFocus() * (1.0f - std::exp(-focusRate * delta)));
        velocity *= kept;
    }
    dragged = {};
}

void ScrollView::MoveBy(Vector2 anOffset) {
    const Rect view = Placement::Of(Object()).CanvasBounds();
    const Rect now = Placement::Of(content->Object()).CanvasBounds();
    const Vector2 low = now.Min() + anOffset, high = now.Max() + anOffset;
    // Vertically the start is the top, so that axis is mirrored.
    const Vector2 back{ShiftToCover(low.x, high.x, view.x, view.Max().x),
                       -ShiftToCover(-high.y, -low.y, -view.Max().y, -view.y)};
    // A correction means that an edge was reached, which ends the glide on that axis.
    if (back.x != 0.0f) velocity.x = 0.0f;
    if (back.y != 0.0f) velocity.y = 0.0f;
    const Vector2 axes{horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
    content->SetCanvasPosition(content->CanvasPosition() + Scale(anOffset + back, axes));
}

Vector2 ScrollView::OffsetThatShowsFocus() const {
    const SceneObject* focus = EventSystem::Current() ? EventSystem::Current()->Selected() : nullptr;
    if (!focus || !EventSystem::IsFocusInUse() || !focus->IsChildOf(content->Object())) return {};
    const Rect view = Placement::Of(Object()).CanvasBounds(), item = Placement::Of(*focus).CanvasBounds();
    // The margin shrinks for large items so that item and margins still fit: a view of 300 and an
    // item of 200 leave 50 on each side.
    const float x = Clamp((view.width - item.width) * 0.5f, 0.0f, focusMargin);
    const float y = Clamp((view.height - item.height) * 0.5f, 0.0f, focusMargin);
    return {ShiftInto(item.x - x, item.Max().x + x, view.x, view.Max().x),
            ShiftInto(item.y - y, item.Max().y + y, view.y, view.Max().y)};
}
