/*
 * Changes or limits single components of a vector and picks out its extremes. The angle versions
 * pass one component through ClampAngle, which may return the same direction written a full turn
 * away from its input. The clamps expect min to be no greater than max.
 */
#include "foundation/extensions/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

namespace Vector3Extensions {
namespace {

// The difference b - a on the circle, in (-180, 180].
float CircleDifference(float a, float b) {
    // fmod keeps the sign of b - a, hence the turn added below: from 350 to 10 it gives -340,
    // which becomes 20.
    float difference = std::fmod(b - a, 360.0f);
    if (difference < 0.0f) difference += 360.0f;
    return difference > 180.0f ? difference - 360.0f : difference;
}

}  // namespace

Vector3 AbsX(Vector3 v) {
    return v.WithX(std::abs(v.x));
}
Vector3 AbsY(Vector3 v) {
    return v.WithY(std::abs(v.y));
}
Vector3 AbsZ(Vector3 v) {
    return v.WithZ(std::abs(v.z));
}

Vector3 ClampX(Vector3 v, float min, float max) {
    return v.WithX(std::clamp(v.x, min, max));
}
Vector3 ClampY(Vector3 v, float min, float max) {
    return v.WithY(std::clamp(v.y, min, max));
}
Vector3 ClampZ(Vector3 v, float min, float max) {
    return v.WithZ(std::clamp(v.z, min, max));
}

Vector3 ClampXAsAngle(Vector3 v, float min, float max) {
    return v.WithX(ClampAngle(v.x, min, max));
}
Vector3 ClampYAsAngle(Vector3 v, float min, float max) {
    return v.WithY(ClampAngle(v.y, min, max));
}
Vector3 ClampZAsAngle(Vector3 v, float min, float max) {
    return v.WithZ(ClampAngle(v.z, min, max));
}

float ClampAngle(float angle, float min, float max) {
    const auto inside = [&](float anAngle) { return anAngle >= min && anAngle <= max; };
    bool shifted = false;
    // One turn is tried to bring the angle within the limits: with -30 to 30, an angle of 350
    // becomes -10 and is returned in that form.
    if (min < 0.0f && max > 0.0f && !inside(angle)) {
        angle -= 360.0f;
        shifted = true;
    } else if (min > 0.0f && !inside(angle)) {
        angle += 360.0f;
        shifted = true;
    }
    if (inside(angle)) return angle;
    if (!shifted) return std::clamp(angle, min, max);
    // Distances are taken round the circle, so the shift above does not distort them. With limits
    // -30 and 30, an angle of 100 was shifted to -260, which lies 130 from min and 70 from max, so
    // 30 is returned. A tie goes to max.
    return std::abs(CircleDifference(angle, min)) < std::abs(CircleDifference(angle, max)) ? min : max;
}

float MaxComponent(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}
float MinComponent(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}
std::array<float, 3> ToArray(Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace Vector3Extensions
