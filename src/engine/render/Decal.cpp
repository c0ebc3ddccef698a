/*
 * Cuts the triangles of nearby meshes down to the part inside a box and draws the result as a mesh
 * of its own. Prepare rebuilds that mesh on each call: it picks the receivers, AddSurface drops
 * triangles that miss the box, and AddTriangle clips the rest side by side. Clipping works in the
 * box's space, where the box runs from -0.5 to 0.5 on each axis.
 */
#include "engine/render/Decal.h"

#include "engine/render/MeshBuilding.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float half = 0.5f;
constexpr float surfaceClearance = 0.02f;

// A triangle cut by the six sides of a box has at most nine corners.
struct Polygon {
    std::array<Vector3, 9> corners;
    size_t count = 0;

    void Add(Vector3 aCorner) {
        if (count < corners.size()) corners[count++] = aCorner;
    }
};

Polygon CutBySide(const Polygon& aPolygon, int anAxis, float aSign) {
    Polygon kept;
    for (size_t i = 0; i < aPolygon.count; ++i) {
        const Vector3 from = aPolygon.corners[i];
        const Vector3 to = aPolygon.corners[(i + 1) % aPolygon.count];
        const float fromOutside = from[anAxis] * aSign - half;
        const float toOutside = to[anAxis] * aSign - half;
        if (fromOutside <= 0.0f) kept.Add(from);
        // An edge that crosses the side adds its crossing point. Distances of -0.3 and 0.1 give
        // -0.3 / -0.4 = 0.75 of the way. A corner exactly on the side counts as inside.
        if ((fromOutside <= 0.0f) != (toOutside <= 0.0f))
            kept.Add(Lerp(from, to, fromOutside / (fromOutside - toOutside)));
    }
    return kept;
}

// In the box's space.
void AddTriangle(Mesh& aMesh, Polygon aPolygon) {
    // A reference, so after the cuts below it reads the corners of the cut polygon.
    const auto& corners = aPolygon.corners;
    const bool facesProjection = Cross(corners[1] - corners[0], corners[2] - corners[0]).z < 0.0f;
    if (!facesProjection) return;
    for (int axis = 0; axis < 3; ++axis) aPolygon = CutBySide(CutBySide(aPolygon, axis, 1.0f), axis, -1.0f);
    const auto first = static_cast<uint32_t>(aMesh.positions.size());
    for (size_t i = 0; i < aPolygon.count; ++i) {
        const uint32_t index =
            AddVertex(aMesh, corners[i], {corners[i].x + half, corners[i].y + half}, {255, 255, 255});
        // A fan around the first corner, which works because a cut triangle stays convex. Fewer
        // than three corners add no triangle.
        if (i >= 2) aMesh.parts[0].insert(aMesh.parts[0].end(), {first, index - 1, index});
    }
}

void AddSurface(Mesh& aMesh, const Mesh& aSurface, const Affine& aToBox) {
    // The box's bounds in the surface's own space, so that triangles out of reach are dropped
    // before their corners are transformed.
    const Bounds reach = Bounds{{}, Vector3::one * half}.Transformed(aToBox.Inverse());
    const Vector3 lowest = reach.Min();
    const Vector3 highest = reach.Max();
    for (const auto& part : aSurface.parts) {
        for (size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vector3 a = aSurface.positions[part[i]];
            const Vector3 b = aSurface.positions[part[i + 1]];
            const Vector3 c = aSurface.positions[part[i + 2]];
            const auto misses = [&](int anAxis) {
                return std::max({a[anAxis], b[anAxis], c[anAxis]}) < lowest[anAxis] ||
                       std::min({a[anAxis], b[anAxis], c[anAxis]}) > highest[anAxis];
            };
            if (misses(0) || misses(2) || misses(1)) continue;
            AddTriangle(aMesh,
                        {{aToBox.TransformPoint(a), aToBox.TransformPoint(b), aToBox.TransformPoint(c)}, 3});
        }
    }
}
}  // namespace

Affine Decal::Box() const {
    Affine box = Object().LocalToWorld();
    box.z += Object().Forward() * (2.0f * extraDepth);
    return box;
}

Affine Projector::Box() const {
    const float side = 2.0f * orthographicSize;
    // With a reach of 2 and an extra depth of 0.5 the centre lies 1 ahead and the depth is 3, so
    // the box runs from -0.5 to 2.5.
    return Affine::From(Object().Position() + Object().Forward() * (reach * half), Object().Rotation(),
                        {side, side, reach + 2.0f * extraDepth});
}

Bounds Decal::WorldBounds() const {
    return Bounds{{}, Vector3::one * half}.Transformed(Box());
}

Renderer::Geometry Decal::Prepare(const Viewpoint&) {
    Affine box = Box();
    const Affine toBox = box.Inverse();
    const Bounds bounds = WorldBounds();
    // Extents are half sizes, so a quarter of the box's side is compared with half the receiver's
    // diagonal.
    const float smallestReceiver = 0.25f * std::max(box.x.Length(), box.y.Length());

    ClearForRebuild(drawn);
    for (const MeshRenderer* receiver : MeshRenderer::Running()) {
        if (!receiver->receiveShadows || receiver->IsEmpty()) continue;
        const Bounds surface = receiver->WorldBounds();
        if (!surface.Intersects(bounds) || surface.extents.Length() < smallestReceiver) continue;
        AddSurface(drawn, *receiver->mesh, toBox * receiver->Object().LocalToWorld());
    }
    drawn.Changed();
    // Moved back against the projection after the cutting, so that the decal lies just in front of
    // its surface and does not fight it for depth.
    box.origin -= box.z.Normalized() * surfaceClearance;
    return {&drawn, box, color};
}
