/*
 * Grows, tests and places boxes kept as centre and half size, going through the corners where
 * minima and maxima are needed.
 */
#include "engine/math/Bounds.h"

void Bounds::Encapsulate(Vector3 aPoint) {
    *this = FromCorners(::Min(Min(), aPoint), ::Max(Max(), aPoint));
}

void Bounds::Encapsulate(const Bounds& anOther) {
    *this = FromCorners(::Min(Min(), anOther.Min()), ::Max(Max(), anOther.Max()));
}

bool Bounds::Contains(Vector3 aPoint) const {
    return Intersects({aPoint, {}});
}

bool Bounds::Intersects(const Bounds& anOther) const {
    // Per axis this is negative for an overlap and zero for a touch, which still counts: centres 3
    // apart with extents 1 and 2 give 0.
    const Vector3 gap = Abs(anOther.center - center) - extents - anOther.extents;
    return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

Vector3 Bounds::ClosestPoint(Vector3 aPoint) const {
    return ::Min(::Max(aPoint, Min()), Max());
}

Bounds Bounds::Transformed(const Affine& aPlacement) const {
    return {aPlacement.TransformPoint(center),
            Abs(aPlacement.x) * extents.x + Abs(aPlacement.y) * extents.y + Abs(aPlacement.z) * extents.z};
}
