#pragma once

#include "engine/math/Vector3.h"

// A half-line. Its direction has unit length, or is zero.
struct Ray {
    Ray() = default;
    Ray(Vector3 anOrigin, Vector3 aDirection) : origin(anOrigin), direction(aDirection.Normalized()) {}

    Vector3 PointAt(float aDistance) const { return origin + direction * aDistance; }

    Vector3 origin;
    Vector3 direction;
};
