/*
 * Cuts an outline out of a surface as seen from a viewer, giving a thin layer that lies just over
 * it. A surface triangle that faces the viewer is clipped against the convex pieces of the
 * outline, and what is left is tested for being hidden, lifted and split into triangles. The ray
 * caster holds the surface alone, so patches do not hide each other.
 */
#include "bake/kit/Patch.h"

#include <algorithm>

#include "bake/kit/RayCaster.h"

namespace bake {
namespace {

constexpr float liftPerLayer = 0.007f;
constexpr float leastFacing = 0.12f;  // a patch would smear over faces seen more edge-on than this

using Polygon = std::vector<Vertex>;

// Keeps what lies on the side of the plane that its normal points to.
Polygon Clip(const Polygon& aPolygon, Vector3 aPointOnPlane, Vector3 aNormal) {
    Polygon kept;
    for (size_t i = 0; i < aPolygon.size(); ++i) {
        const Vertex& from = aPolygon[i];
        const Vertex& to = aPolygon[(i + 1) % aPolygon.size()];
        const float fromHeight = Dot(from.position - aPointOnPlane, aNormal);
        const float toHeight = Dot(to.position - aPointOnPlane, aNormal);
        if (fromHeight >= 0.0f) kept.push_back(from);
        if ((fromHeight >= 0.0f) == (toHeight >= 0.0f)) continue;
        // The ends lie on different sides here, so the divisor is not zero: from height 1 to -3
        // the edge is cut at 0.25.
        const float share = fromHeight / (fromHeight - toHeight);
        kept.push_back(
            {Lerp(from.position, to.position, share), Unit(Lerp(from.normal, to.normal, share)), {}});
    }
    return kept;
}

Polygon ClipToOutline(const Triangle& aTriangle, const Outline& aConvexOutline, const Affine& aView) {
    Polygon polygon;
    for (const Vertex& vertex : aTriangle) polygon.push_back({vertex.position, vertex.normal, {}});
    for (size_t i = 0; i < aConvexOutline.size() && !polygon.empty(); ++i) {
        const Vector2 from = aConvexOutline[i];
        const Vector2 edge = aConvexOutline[(i + 1) % aConvexOutline.size()] - from;
        // The plane stands along the view direction, so depth does not matter. Its normal points
        // to the left of the edge, which is inside because the pieces run counter-clockwise.
        polygon = Clip(polygon, aView.TransformPoint({from.x, from.y, 0.0f}),
                       TransformNormal(aView, {-edge.y, edge.x, 0.0f}));
    }
    return polygon;
}

bool IsInSight(const Polygon& aPolygon, Vector3 aToViewer, const RayCaster& aSurface) {
    Vector3 center;
    for (const Vertex& vertex : aPolygon) center += vertex.position / static_cast<float>(aPolygon.size());
    // One corner in sight is enough. Pulling the corners towards the middle keeps the rays off the
    // polygon's border, and an empty polygon fails the test and is skipped.
    return std::ranges::any_of(aPolygon, [&](const Vertex& aVertex) {
        return !aSurface.Cast(Lerp(center, aVertex.position, 0.8f) + aToViewer * liftPerLayer, aToViewer);
    });
}

}  // namespace

Geometry ProjectPatch(const Outline& anOutline, const Affine& aView, const Geometry& aSurface, int aLayer) {
    const Vector3 toViewer = Unit(aView.z);
    const std::vector<Outline> pieces = Outlines::ConvexPieces(anOutline);
    const RayCaster surface(aSurface);
    Geometry patch;
    for (const Triangle& triangle : aSurface.Triangles()) {
        if (Dot(FaceNormal(triangle), toViewer) < leastFacing) continue;
        for (const Outline& piece : pieces) {
            Polygon polygon = ClipToOutline(triangle, piece, aView);
            if (!IsInSight(polygon, toViewer, surface)) continue;
            // Partly towards the viewer, which keeps the gap along a crease too narrow to see.
            for (Vertex& vertex : polygon) {
                // Layer 2 is lifted by 0.014, over layer 1 at 0.007.
                vertex.position +=
                    Unit(toViewer + vertex.normal) * (liftPerLayer * static_cast<float>(aLayer));
            }
            // Clipping keeps the polygon convex, so a fan from its first corner covers it.
            for (size_t i = 2; i < polygon.size(); ++i)
                patch.AddTriangle({polygon[0], polygon[i - 1], polygon[i]});
        }
    }
    return patch;
}

}  // namespace bake
