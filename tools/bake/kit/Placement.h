#pragma once

#include "engine/math/Affine.h"

namespace bake {

inline constexpr Affine mirrorX{.x = Vector3::left};

// Scales, then turns by the Euler angles, then moves.
Affine Placement(Vector3 aPosition, Vector3 anAngles = {}, Vector3 aScale = Vector3::one);

// Right also for a placement that mirrors or scales unevenly.
Vector3 TransformNormal(const Affine& aPlacement, Vector3 aNormal);

// The direction of a vector however short, such as the cross product of a tiny triangle; up for zero.
Vector3 Unit(Vector3 aVector);

}  // namespace bake
