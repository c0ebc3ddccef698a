#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

class Graphic;

// A graphic as the canvas shows it.
struct ShownGraphic {
    bool IsPointerTarget() const;
    bool Contains(Vector2 aPoint) const { return clip.Contains(aPoint) && placement.Contains(aPoint); }

    Graphic* graphic;
    Placement placement;
    Rect clip;  // in canvas units
    float alpha;
    bool blocksPointers;
};

// The root of the interface. It covers the screen, with its origin at the centre and y up. Its units are
// scaled so that the reference size just fits, and it grows beyond that in one direction to suit the screen's
// shape. Disabling it hides everything on it without deactivating anything.
class Canvas final : public Component {
public:
    // The canvas that is enabled, if any.
    static Handle<Canvas> Shown();

    float PixelsPerUnit() const;
    Vector2 Size() const;
    Vector2 ScreenToCanvas(Vector2 aPixel) const;
    Vector2 CanvasToScreen(Vector2 aPoint) const;
    Vector2 ViewportToCanvas(Vector2 aViewportPoint) const;

    // In drawing order: depth first, parents before children. The visitor must not change the scene.
    void ForEachGraphic(FunctionRef<void(const ShownGraphic&)> aVisitor) const;

    // The object of the topmost pointer target at that point.
    Handle<SceneObject> HitTest(Vector2 aPoint) const;

    Vector2 referenceSize{1280.0f, 720.0f};
    FIELDS(Canvas, referenceSize)

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades everything on and below its object as one.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool blocksPointers = true;  // when false, pointers pass through all of it
    FIELDS(CanvasGroup, alpha, blocksPointers)
};

// Nothing on or below its object is drawn or hit outside the object's rectangle.
class ClipRect final : public Component {};
