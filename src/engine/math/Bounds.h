#pragma once

#include "engine/math/Affine.h"

// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size
    FIELDS(Bounds, center, extents)

    static constexpr Bounds FromCorners(Vector3 aMin, Vector3 aMax) {
        return {(aMin + aMax) * 0.5f, (aMax - aMin) * 0.5f};
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    void Encapsulate(Vector3 aPoint);
    void Encapsulate(const Bounds& anOther);
    bool Contains(Vector3 aPoint) const;
    bool Intersects(const Bounds& anOther) const;
    Vector3 ClosestPoint(Vector3 aPoint) const;

    // The box around this one after it was placed.
    Bounds Transformed(const Affine& aPlacement) const;
};
