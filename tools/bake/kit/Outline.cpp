/*
 * Builds and reshapes closed figures in a plane, and splits them into convex ones. Much rests on
 * the sign of SideOf(): summed over a figure it tells the direction, and at a single corner it
 * tells a bulge from a dent. Inset() takes either direction, while the convexity and ear tests
 * expect counter-clockwise points, so ConvexPieces() turns the figure round first.
 */
#include "bake/kit/Outline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace bake::Outlines {
namespace {

constexpr float straight = 1e-7f;

float SignedArea(const Outline& anOutline) {
    float area = 0.0f;
    for (size_t i = 2; i < anOutline.size(); ++i)
        area += SideOf(anOutline[0], anOutline[i - 1], anOutline[i]);
    return area * 0.5f;
}

Outline CornerAt(const Outline& anOutline, size_t anIndex) {
    const size_t count = anOutline.size();
    return {anOutline[(anIndex + count - 1) % count], anOutline[anIndex], anOutline[(anIndex + 1) % count]};
}

bool IsConvex(const Outline& anOutline) {
    for (size_t i = 0; i < anOutline.size(); ++i) {
        if (SignedArea(CornerAt(anOutline, i)) < -straight) return false;
    }
    return true;
}

// A corner that can be cut off without cutting through the rest of the figure.
bool IsEar(const Outline& anOutline, const Outline& aCorner) {
    const auto isInside = [&](Vector2 aPoint) {
        // Points are compared by value, so another point in the same place as a corner does not
        // block the ear; one on its edge does.
        return std::ranges::find(aCorner, aPoint) == aCorner.end() &&
               SideOf(aCorner[0], aCorner[1], aPoint) >= 0.0f &&
               SideOf(aCorner[1], aCorner[2], aPoint) >= 0.0f &&
               SideOf(aCorner[2], aCorner[0], aPoint) >= 0.0f;
    };
    return SignedArea(aCorner) > 0.0f && std::ranges::none_of(anOutline, isInside);
}

}  // namespace

float SideOf(Vector2 aFrom, Vector2 aTo, Vector2 aPoint) {
    return (aTo.x - aFrom.x) * (aPoint.y - aFrom.y) - (aTo.y - aFrom.y) * (aPoint.x - aFrom.x);
}

Outline Rectangle(Vector2 aCenter, Vector2 aSize, float aChamfer) {
    const float x = aSize.x * 0.5f;
    const float y = aSize.y * 0.5f;
    // A chamfer of 0 leaves the eight points in coinciding pairs; one too large is held to half
    // the shorter side.
    const float cut = std::min({aChamfer, x, y});
    Outline outline = {{x - cut, -y}, {x, cut - y},  {x, y - cut},  {x - cut, y},
                       {cut - x, y},  {-x, y - cut}, {-x, cut - y}, {cut - x, -y}};
    for (Vector2& point : outline) point = point + aCenter;
    return outline;
}

Outline Ellipse(Vector2 aCenter, Vector2 aRadii, int aSides) {
    if (aSides < 3) Raise("a round shape needs at least 3 sides");
    Outline outline;
    for (int i = 0; i < aSides; ++i) {
        // The half step puts an edge at the bottom: four sides start at 45 degrees, not with a
        // corner pointing down.
        const float angle = (static_cast<float>(i) + 0.5f) * 2.0f * pi / static_cast<float>(aSides);
        outline.push_back({aCenter.x + std::sin(angle) * aRadii.x, aCenter.y - std::cos(angle) * aRadii.y});
    }
    return outline;
}

Outline Inset(const Outline& anOutline, float aDistance) {
    constexpr float sharpestMitre = 0.25f;
    const float inwards = SignedArea(anOutline) > 0.0f ? aDistance : -aDistance;
    Outline inset;
    for (size_t i = 0; i < anOutline.size(); ++i) {
        const Outline corner = CornerAt(anOutline, i);
        const Vector2 in = (corner[1] - corner[0]).Normalized();
        const Vector2 out = (corner[2] - corner[1]).Normalized();
        // Dividing by 1 plus the cosine of the turn moves both edges by the full distance: a right
        // angle divides by 1, a straight run by 2. The limit keeps very sharp corners from
        // shooting far out.
        const float reach = inwards / std::max(1.0f + in.x * out.x + in.y * out.y, sharpestMitre);
        inset.push_back(corner[1] + Vector2{-in.y - out.y, in.x + out.x} * reach);
    }
    return inset;
}

Outline CounterClockwise(Outline anOutline) {
    if (SignedArea(anOutline) < 0.0f) std::ranges::reverse(anOutline);
    return anOutline;
}

std::vector<Outline> ConvexPieces(const Outline& anOutline) {
    Outline rest = CounterClockwise(anOutline);
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    if (rest.size() > 1 && rest.front() == rest.back()) rest.pop_back();
    std::vector<Outline> pieces;
    // Cutting stops once the rest is convex, so the last piece may have more than three corners:
    // an L of six points gives two triangles and a quad.
    while (!IsConvex(rest)) {
        size_t ear = 0;
        while (ear < rest.size() && !IsEar(rest, CornerAt(rest, ear))) ++ear;
        if (ear == rest.size()) Raise("the outline crosses itself");
        pieces.push_back(CornerAt(rest, ear));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    pieces.push_back(rest);
    return pieces;
}

}  // namespace bake::Outlines
