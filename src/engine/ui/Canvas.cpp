/*
 * Converts between screen pixels and canvas units, and walks the canvas's objects to find what is
 * shown. Visit carries placement, clip, alpha and pointer blocking down the tree, and both drawing
 * and HitTest build on that walk through ForEachGraphic.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace {

Handle<Canvas> shown;

Vector2 ScreenSize() {
    // At least one pixel each way, so that PixelsPerUnit is not 0 when Size and ScreenToCanvas
    // divide by it.
    return {static_cast<float>(std::max(Screen::Width(), 1)),
            static_cast<float>(std::max(Screen::Height(), 1))};
}

Rect Overlap(Rect aFirst, Rect aSecond) {
    return Rect::FromCorners(
        {std::max(aFirst.x, aSecond.x), std::max(aFirst.y, aSecond.y)},
        {std::min(aFirst.Max().x, aSecond.Max().x), std::min(aFirst.Max().y, aSecond.Max().y)});
}

// The state is passed by value: what a group or clip changes reaches its own graphic and
// everything below, but no siblings. Groups multiply, so 0.5 inside 0.5 gives 0.25.
void Visit(const SceneObject& anObject, ShownGraphic aState,
           FunctionRef<void(const ShownGraphic&)> aVisitor) {
    if (const CanvasGroup* group = anObject.Get<CanvasGroup>(); group && group->IsEnabled()) {
        aState.alpha *= Clamp01(group->alpha);
        aState.blocksPointers &= group->blocksPointers;
    }
    if (const ClipRect* clip = anObject.Get<ClipRect>(); clip && clip->IsEnabled()) {
        aState.clip = Overlap(aState.clip, aState.placement.CanvasBounds());
    }
    aState.graphic = anObject.Get<Graphic>();
    if (aState.graphic && aState.graphic->IsEnabled()) aVisitor(aState);

    // Kept apart because the loop overwrites aState.placement for each child, while every child is
    // placed relative to this object.
    const Placement placement = aState.placement;
    for (int i = 0; i < anObject.ChildCount(); ++i) {
        const SceneObject& child = *anObject.Child(i);
        if (!child.IsActiveSelf()) continue;
        aState.placement = placement.OfChild(child);
        Visit(child, aState, aVisitor);
    }
}

}  // namespace

Handle<Canvas> Canvas::Shown() {
    return shown;
}

void Canvas::OnEnable() {
    shown = this;
}

void Canvas::OnDisable() {
    // If another canvas was enabled meanwhile, that one stays shown.
    if (shown == this) shown = nullptr;
}

float Canvas::PixelsPerUnit() const {
    // The smaller ratio makes the whole reference size fit. At 2560 x 1080 with the default
    // reference, the ratios are 2 and 1.5; 1.5 is used, and Size is about 1707 x 720.
    return std::min(ScreenSize().x / referenceSize.x, ScreenSize().y / referenceSize.y);
}

Vector2 Canvas::Size() const {
    return ScreenSize() / PixelsPerUnit();
}

Vector2 Canvas::ScreenToCanvas(Vector2 aPixel) const {
    return (aPixel - ScreenSize() * 0.5f) / PixelsPerUnit();
}

Vector2 Canvas::CanvasToScreen(Vector2 aPoint) const {
    return aPoint * PixelsPerUnit() + ScreenSize() * 0.5f;
}

Vector2 Canvas::ViewportToCanvas(Vector2 aViewportPoint) const {
    return Scale(aViewportPoint - Vector2{0.5f, 0.5f}, Size());
}

void Canvas::ForEachGraphic(FunctionRef<void(const ShownGraphic&)> aVisitor) const {
    const Placement placement = Placement::Of(Object());
    Visit(Object(), {nullptr, placement, placement.rect, 1.0f, true}, aVisitor);
}

Handle<SceneObject> Canvas::HitTest(Vector2 aPoint) const {
    SceneObject* topmost = nullptr;
    ForEachGraphic([&](const ShownGraphic& aShown) {
        // Later graphics are drawn over earlier ones, so the last hit is the topmost.
        if (aShown.IsPointerTarget() && aShown.Contains(aPoint)) topmost = &aShown.graphic->Object();
    });
    return topmost;
}

bool ShownGraphic::IsPointerTarget() const {
    return blocksPointers && graphic->raycastTarget;
}
