#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// A ribbon along its object's recent path that always faces the camera. It lies in the world, so it fades
// where it is when the object stops or changes parent. The texture's right is the head.
class TrailRenderer final : public Renderer, public Roster<TrailRenderer> {
public:
    using Roster<TrailRenderer>::Running;

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }
    // Follows the object; the frame does this after the late hooks.
    void Advance();

    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return points.size() < 2; }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    float time = 0.5f;  // seconds that a point lasts
    float minDistance = 0.5f;
    bool emitting = true;
    // Spread evenly over a point's life.
    std::vector<float> widths;
    std::vector<Color> colors;
    DERIVED_FIELDS(TrailRenderer, Renderer, time, minDistance, emitting, widths, colors)

private:
    struct Point {
        Vector3 position;
        float birth;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::deque<Point> points;  // oldest first
    Mesh drawn;
};
