/*
 * Records the object's path and builds a camera-facing ribbon from it. Advance, once a frame,
 * drops expired points and moves or adds the newest; Prepare rebuilds the whole mesh for each
 * viewpoint, since the ribbon's sides depend on where it is seen from. Disabling forgets the path,
 * so a trail enabled again elsewhere does not stretch back to it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/MeshBuilding.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void TrailRenderer::OnEnable() {
    // Two lists: the base joins that of all renderers, the next line that of the trails.
    Renderer::OnEnable();
    Roster<TrailRenderer>::Join();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Roster<TrailRenderer>::Leave();
    Clear();
}

void TrailRenderer::Advance() {
    const float now = Time::Now();
    // One expired point stays as long as the next lives, so that the tail fades instead of jumping.
    while (points.size() > 1 && now - points[1].birth >= time) points.pop_front();
    if (!emitting) return;

    const Point head{Object().Position(), now};
    if (!points.empty() && head.position == points.back().position) return;
    // The newest point moves with the object until it is minDistance from the one before. With 0.5
    // and points at 0 and 0.3, a head at 0.6 replaces 0.3, and one at 0.7 is then added.
    const bool headIsLoose =
        points.size() > 1 && Distance(points.back().position, points.end()[-2].position) < minDistance;
    if (headIsLoose) points.pop_back();
    points.push_back(head);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? Object().Position() : points.front().position, {}};
    for (const Point& point : points) bounds.Encapsulate(point.position);
    bounds.extents += Vector3::one * (0.5f * (widths.empty() ? 1.0f : std::ranges::max(widths)));
    return bounds;
}

Renderer::Geometry TrailRenderer::Prepare(const Viewpoint& aViewpoint) {
    ClearForRebuild(drawn);
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const Vector3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float age = InverseLerp(0.0f, time, Time::Now() - point.birth);
        const Vector3 halfWidth = Cross(point.position - aViewpoint.position, along).Normalized() *
                                  (0.5f * SampleStops(widths, age, 1.0f));
        const Color32 color = Color32::From(SampleStops(colors, age, Color::white));
        AddVertex(drawn, point.position - halfWidth, {1.0f - age, 0.0f}, color);
        AddVertex(drawn, point.position + halfWidth, {1.0f - age, 1.0f}, color);
        if (i > 0) CloseQuad(drawn);
    }
    drawn.Changed();
    return {&drawn};
}
