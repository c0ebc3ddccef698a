/*
 * Draws a box around a mesh as debug lines. Each frame OnFrame takes the renderer's world bounds,
 * CalcPositons stores their eight corners in the fields, and DrawBox reads them, so the corners
 * must be computed before drawing. Without a mesh renderer nothing is drawn.
 */
#include "foundation/developer/DrawBounds.h"

#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"

void DrawBounds::OnFrame() {
    if (const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>()) {
        CalcPositons(renderer->WorldBounds());
        DrawBox();
    }
}

// Bounds from (0,0,0) to (1,2,3) put the front top left at (0,2,0) and the back bottom right at
// (1,0,3).
void DrawBounds::CalcPositons(const Bounds& aBounds) {
    const Vector3 low = aBounds.Min();
    const Vector3 high = aBounds.Max();
    v3FrontTopLeft = {low.x, high.y, low.z};
    v3FrontTopRight = {high.x, high.y, low.z};
    v3FrontBottomLeft = {low.x, low.y, low.z};
    v3FrontBottomRight = {high.x, low.y, low.z};
    v3BackTopLeft = {low.x, high.y, high.z};
    v3BackTopRight = {high.x, high.y, high.z};
    v3BackBottomLeft = {low.x, low.y, high.z};
    v3BackBottomRight = {high.x, low.y, high.z};
}

void DrawBounds::DrawBox() const {
    // Corners must go round the face in order, or diagonals appear. Two faces and four joining
    // lines make the twelve edges.
    const auto face = [this](Vector3 aTopLeft, Vector3 aTopRight, Vector3 aBottomRight, Vector3 aBottomLeft) {
        DebugLines::Line(aTopLeft, aTopRight, color);
        DebugLines::Line(aTopRight, aBottomRight, color);
        DebugLines::Line(aBottomRight, aBottomLeft, color);
        DebugLines::Line(aBottomLeft, aTopLeft, color);
    };
    face(v3FrontTopLeft, v3FrontTopRight, v3FrontBottomRight, v3FrontBottomLeft);
    face(v3BackTopLeft, v3BackTopRight, v3BackBottomRight, v3BackBottomLeft);
    DebugLines::Line(v3FrontTopLeft, v3BackTopLeft, color);
    DebugLines::Line(v3FrontTopRight, v3BackTopRight, color);
    DebugLines::Line(v3FrontBottomRight, v3BackBottomRight, color);
    DebugLines::Line(v3FrontBottomLeft, v3BackBottomLeft, color);
}
