/*
 * Finds rectangles by climbing from an object to the nearest canvas, then applying OfChild once
 * for each level on the way back down. Nothing is cached, so each call costs the whole climb. The
 * axes gather the turns and scales of the levels passed, and ToLocal undoes them.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

Placement Placement::Of(const SceneObject& anObject) {
    if (const Canvas* canvas = anObject.Get<Canvas>()) {
        return {.rect = Rect::FromCorners(canvas->Size() * -0.5f, canvas->Size() * 0.5f)};
    }
    // With no canvas above, the chain starts from an empty rectangle at the origin.
    return (anObject.Parent() ? Of(*anObject.Parent()) : Placement()).OfChild(anObject);
}

Placement Placement::OfChild(const SceneObject& aChild) const {
    Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one, pivot{0.5f, 0.5f}, sizeDelta;
    if (const RectTransform* own = aChild.Get<RectTransform>()) {
        anchorMin = own->anchorMin;
        anchorMax = own->anchorMax;
        pivot = own->pivot;
        sizeDelta = own->sizeDelta;
    }
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100; a sizeDelta of 20 makes the width
    // 120.
    const Vector2 span = Scale(rect.Size(), anchorMax - anchorMin);
    const Vector2 size = span + sizeDelta;
    const Vector2 anchor = rect.Min() + Scale(rect.Size(), anchorMin) + Scale(span, pivot);

    const Vector3 position = aChild.LocalPosition(), scale = aChild.LocalScale();
    const Vector3 right = aChild.LocalRotation() * Vector3::right, up = aChild.LocalRotation() * Vector3::up;
    return {.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
            .origin = ToCanvas(anchor + Vector2{position.x, position.y}),
            .xAxis = (xAxis * right.x + yAxis * right.y) * scale.x,
            .yAxis = (xAxis * up.x + yAxis * up.y) * scale.y};
}

Vector2 Placement::ToLocal(Vector2 aCanvasPoint) const {
    const Vector2 offset = aCanvasPoint - origin;
    // The determinant of the two axes; it is zero when they are collapsed or parallel, and then no
    // inverse exists.
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0.0f) return {infinity, infinity};
    return Vector2{offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x} / area;
}

Rect Placement::CanvasBounds() const {
    const Vector2 centre = ToCanvas(rect.Center());
    // Absolute values give the upright box around a turned rectangle: a 100 by 100 square at 45
    // degrees gets about 141 by 141.
    const Vector2 half = Vector2{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                                 std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height} /
                         2.0f;
    return Rect::FromCorners(centre - half, centre + half);
}
