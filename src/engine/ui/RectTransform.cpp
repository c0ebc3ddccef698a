/*
 * Reads and writes the pivot's place, either as the object's local x and y or in canvas
 * coordinates through Placement.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Placement.h"

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 position = Object().LocalPosition();
    return {position.x, position.y};
}

void RectTransform::SetAnchoredPosition(Vector2 aPosition) {
    Object().SetLocalPosition({aPosition.x, aPosition.y, 0.0f});
}

Vector2 RectTransform::CanvasPosition() const {
    return Placement::Of(Object()).origin;
}

void RectTransform::SetCanvasPosition(Vector2 aPosition) {
    const Placement parent = Object().Parent() ? Placement::Of(*Object().Parent()) : Placement();
    // The difference is taken in the parent's coordinates, so its turn and scale are accounted
    // for.
    const Vector2 move = parent.ToLocal(aPosition) - parent.ToLocal(parent.OfChild(Object()).origin);
    // Under a parent scaled to nothing, this is infinity minus infinity, and the object stays put.
    if (std::isfinite(move.x + move.y)) SetAnchoredPosition(AnchoredPosition() + move);
}

Vector2 RectTransform::Size() const {
    return Placement::Of(Object()).rect.Size();
}
