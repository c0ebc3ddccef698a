/*
 * Works out points on lines and spheres, and supplies a random fraction and a skippable wait. The
 * segment projection first projects onto the endless line, then asks the side test which end, if
 * any, the result has passed. The geometry functions depend on their arguments alone, while the
 * wait reads the clock and the keyboard.
 */
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "foundation/Utils.h"

namespace {

constexpr float coplanarLimit = 1e-5f;
constexpr int pointsPerDetail = 8;
constexpr float lowestY = -0.01f;  // keeps the equator ring despite rounding

}  // namespace

Vector3 Utils::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    // lineVec must have length 1, because the dot product is used directly as the distance along
    // the line.
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vector3 Utils::ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case 1: return linePoint1;
        case 2: return linePoint2;
        default: return projected;
    }
}

// Gives 1 at or before the first end, 2 past the second and 0 between them. The point is expected
// to lie on the line, as lengths alone decide the far end.
int Utils::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 line = linePoint2 - linePoint1;
    const Vector3 toPoint = point - linePoint1;
    if (Dot(toPoint, line) <= 0.0f) return 1;
    return toPoint.Length() > line.Length() ? 2 : 0;
}

bool Utils::LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1,
                                 Vector3 linePoint2, Vector3 lineVec2) {
    intersection = Vector3::zero;
    const Vector3 between = linePoint2 - linePoint1;
    const Vector3 cross12 = Cross(lineVec1, lineVec2);
    const float planarFactor = Dot(between, cross12);
    // The triple product is 0 when both lines share a plane. It grows with the lengths of the
    // vectors, so the limit is not a distance.
    if (!(planarFactor > -coplanarLimit && planarFactor < coplanarLimit)) return false;
    // s is the fraction of lineVec1 at which the lines cross, so the crossing must lie within that
    // vector, while the second line counts as endless. From the origin along (2, 0, 0), a crossing
    // at x = 1 gives 0.5.
    const float s = Dot(Cross(between, lineVec2), cross12) / cross12.LengthSquared();
    if (!(s >= 0.0f && s <= 1.0f)) return false;  // parallel lines give no number and fail here too
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

float Utils::LeftRight(Vector3 aForward, Vector3 aDirection, Vector3 anUp) {
    // The sign tells the side: forward (0, 0, 1), direction (1, 0, 0) and up (0, 1, 0) give 1, and
    // the opposite direction gives -1.
    return Dot(Cross(aForward, aDirection), anUp);
}

float Utils::SphereRadiusAtHeight(float sphereRadius, float height) {
    // Height is measured from the centre: radius 5 at height 3 gives 4. A height beyond the radius
    // gives NaN.
    return std::sqrt(sphereRadius * sphereRadius - height * height);
}

// The points are those of a sphere around `aCenter`, which the callers of a cloud expect to receive.
std::vector<Vector3> Utils::PointCloudSphere(float aRadius, Vector3 aCenter, int aDetail) {
    std::vector<Vector3> points{aCenter + Vector3{0.0f, aRadius, 0.0f}};
    const int rings = pointsPerDetail * aDetail;
    // The pole is already in the list. With radius 1 and aDetail 1 there are 8 steps from pole to
    // pole, and rings 1 to 4 pass the lowestY test, which makes 1 + 4 * 9 = 37 points: the upper
    // half with its equator.
    for (int i = 1; i < rings; ++i) {
        const float polar = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(rings);
        for (int j = 0; j <= rings; ++j) {
            // The last point of a ring repeats the first exactly, as its angle is set to 0 and not
            // to a rounded full turn.
            const float azimuth = j == rings ? 0.0f
                                             : 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) /
                                                   static_cast<float>(rings);
            const Vector3 point{aRadius * std::sin(polar) * std::cos(azimuth), aRadius * std::cos(polar),
                                aRadius * std::sin(polar) * std::sin(azimuth)};
            if (point.y > lowestY) points.push_back(aCenter + point);
        }
    }
    return points;
}

float Utils::RandomPercentage() {
    constexpr float hundredth = 0.01f;
    return static_cast<float>(Random::Int(0, 100)) * hundredth;
}

Routine Utils::WaitForSecondsSkippable(float aDelaySeconds) {
    // The clock and the space key are looked at once a frame, so the wait ends in the first frame
    // that finds the time up or the key released.
    const float end = Time::Now() + aDelaySeconds;
    while (Time::Now() < end && !Input::Released(Key::Space)) co_await NextFrame();
}
