#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

// Outlines the world bounds of its object's mesh renderer every frame, in debug lines.
class DrawBounds final : public Behaviour {
public:
    Color color = Color::green;
    FIELDS(DrawBounds, color)

    // Front is towards -z, top towards +y.
    void CalcPositons(const Bounds& aBounds);
    void DrawBox() const;

    Vector3 v3FrontTopLeft, v3FrontTopRight, v3FrontBottomLeft, v3FrontBottomRight;
    Vector3 v3BackTopLeft, v3BackTopRight, v3BackBottomLeft, v3BackBottomRight;

private:
    void OnFrame() override;
};
