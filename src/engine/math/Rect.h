/*
 * Describes a rectangle by its lowest corner and size, from which the other corner and the centre
 * are worked out, so changing x or y moves it whole.
 */
#pragma once

#include "engine/math/Vector2.h"

// A rectangle along the axes, from its lowest corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    FIELDS(Rect, x, y, width, height)

    static constexpr Rect FromCorners(Vector2 aMin, Vector2 aMax) {
        return {aMin.x, aMin.y, aMax.x - aMin.x, aMax.y - aMin.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 aPoint) const {
        // Low edges are inside and high edges outside, so an edge shared by two neighbours counts
        // for one, and an empty rectangle contains nothing.
        return aPoint.x >= x && aPoint.x < x + width && aPoint.y >= y && aPoint.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};
