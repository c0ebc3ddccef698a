#pragma once

#include <array>

#include "engine/math/Vector3.h"

// Copies of a vector with one component changed.
namespace Vector3Extensions {

constexpr Vector3 SetX(Vector3 v, float x) {
    return v.WithX(x);
}
constexpr Vector3 SetY(Vector3 v, float y) {
    return v.WithY(y);
}
constexpr Vector3 SetZ(Vector3 v, float z) {
    return v.WithZ(z);
}
constexpr Vector3 AddX(Vector3 v, float x) {
    return v.WithX(v.x + x);
}
constexpr Vector3 AddY(Vector3 v, float y) {
    return v.WithY(v.y + y);
}
constexpr Vector3 AddZ(Vector3 v, float z) {
    return v.WithZ(v.z + z);
}
Vector3 AbsX(Vector3 v);
Vector3 AbsY(Vector3 v);
Vector3 AbsZ(Vector3 v);
Vector3 ClampX(Vector3 v, float min, float max);
Vector3 ClampY(Vector3 v, float min, float max);
Vector3 ClampZ(Vector3 v, float min, float max);
Vector3 ClampXAsAngle(Vector3 v, float min, float max);
Vector3 ClampYAsAngle(Vector3 v, float min, float max);
Vector3 ClampZAsAngle(Vector3 v, float min, float max);

// Degrees. The limits may straddle 0, and an angle outside them goes to the one that is nearer on the circle.
float ClampAngle(float angle, float min, float max);

float MaxComponent(Vector3 v);
float MinComponent(Vector3 v);
std::array<float, 3> ToArray(Vector3 v);

}  // namespace Vector3Extensions
