/*
 * Keeps one list of world-space segments with expiry times and turns each into a thin quad on the
 * screen. Spheres are broken into lines, so they share that list and its expiry. BeginFrame has to
 * run before the frame's lines are added: one with 0 seconds expires at the current time and would
 * be erased undrawn.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace {
struct TimedLine {
    Vector3 from;
    Vector3 to;
    Color32 color;
    float expiry;
};

std::vector<TimedLine> lines;
}  // namespace

void DebugLines::Line(Vector3 aFrom, Vector3 aTo, Color aColor, float aSeconds) {
    if (enabled) lines.push_back({aFrom, aTo, Color32::From(aColor), Time::Now() + aSeconds});
}

void DebugLines::WireSphere(Vector3 aCenter, float aRadius, Color aColor, float aSeconds) {
    if (!enabled) return;
    constexpr int segments = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int aStep) {
            const float angle = 2.0f * pi * static_cast<float>(aStep) / segments;
            Vector3 offset;
            // The circle lies in the plane of this axis and the next, so the three passes give xy,
            // yz and zx.
            offset[axis] = std::cos(angle);
            offset[(axis + 1) % 3] = std::sin(angle);
            return aCenter + offset * aRadius;
        };
        for (int step = 0; step < segments; ++step) Line(point(step), point(step + 1), aColor, aSeconds);
    }
}

void DebugLines::BeginFrame() {
    std::erase_if(lines, [](const TimedLine& aLine) { return aLine.expiry <= Time::Now(); });
}

void DebugLines::Draw(const Camera& aCamera, Batch2D& aBatch) {
    constexpr float halfWidth = 0.75f;  // pixels
    for (const TimedLine& line : lines) {
        const float fromDepth = aCamera.WorldToViewport(line.from).z;
        const float toDepth = aCamera.WorldToViewport(line.to).z;
        if (std::max(fromDepth, toDepth) < aCamera.nearPlane) continue;
        // An end nearer than the near plane has no usable projection, so this crossing point
        // stands in for it. Depths -1 and 3 with the plane at 1 give a share of 0.5. With both
        // ends beyond the plane the point goes unused.
        const Vector3 atNearPlane =
            Lerp(line.from, line.to, InverseLerp(fromDepth, toDepth, aCamera.nearPlane));
        const auto onScreen = [&](Vector3 aPoint, float aDepth) {
            const Vector3 pixel = aCamera.WorldToScreen(aDepth < aCamera.nearPlane ? atNearPlane : aPoint);
            return Vector2{pixel.x, pixel.y};
        };
        const Vector2 from = onScreen(line.from, fromDepth);
        const Vector2 to = onScreen(line.to, toDepth);
        // The direction turned by a quarter, so the quad reaches 0.75 pixels to either side.
        const Vector2 side = Vector2{from.y - to.y, to.x - from.x}.Normalized() * halfWidth;
        const auto vertex = [&](Vector2 aPosition) { return Vertex2D{aPosition, {}, line.color}; };
        const Vertex2D quad[] = {vertex(from - side), vertex(from + side), vertex(to - side),
                                 vertex(to - side),   vertex(from + side), vertex(to + side)};
        aBatch.AddTriangles(quad);
    }
}
