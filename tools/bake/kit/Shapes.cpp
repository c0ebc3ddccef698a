/*
 * Builds solids as stacks of rings: a shape lays out its cross-sections, Skin joins neighbouring
 * ones with quads, and Loft adds both ends and turns the faces outwards. Box, Cylinder and Tube go
 * through Loft. Extrude calls Skin itself because a concave end must first be cut into convex
 * pieces, and Lathe because its surface may stay open; Sphere is a Lathe over a half circle. Skin
 * pairs points by index, so all rings of a solid need the same count and starting point.
 */
#include "bake/kit/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace bake::Shapes {
namespace {

constexpr float roundCreaseAngle = 50.0f;
constexpr float tubeCreaseAngle = 80.0f;

Ring AtDepth(const Outline& anOutline, float aZ) {
    Ring ring;
    for (const Vector2& point : anOutline) ring.push_back({point.x, point.y, aZ});
    return ring;
}

Ring Reversed(Ring aRing) {
    std::ranges::reverse(aRing);
    return aRing;
}

// Adds up signed tetrahedra between the origin and each triangle. For a closed solid the sign
// tells which way its faces wind, wherever it lies.
float SignedVolume(const Geometry& aSolid) {
    float volume = 0.0f;
    for (const Triangle& t : aSolid.Triangles())
        volume += Dot(t[0].position, Cross(t[1].position, t[2].position));
    return volume / 6.0f;
}

}  // namespace

Geometry Box(Vector3 aSize, float aBevel) {
    // More than half the shortest side would give the ends a negative size. A 2 by 1 by 4 box cuts
    // a bevel of 0.8 to 0.5, which leaves ends of 1 by 0.
    const float bevel = std::min({aBevel, aSize.x * 0.5f, aSize.y * 0.5f, aSize.z * 0.5f});
    const Outline waist = Outlines::Rectangle({}, {aSize.x, aSize.y}, bevel);
    const Outline end = Outlines::Rectangle({}, {aSize.x - 2.0f * bevel, aSize.y - 2.0f * bevel});
    const float z = aSize.z * 0.5f;
    return Loft({AtDepth(end, -z), AtDepth(waist, bevel - z), AtDepth(waist, z - bevel), AtDepth(end, z)});
}

Geometry Cylinder(float aBottomRadius, float aTopRadius, float aHeight, int aSides, float aBevel) {
    const float y = aHeight * 0.5f;
    const auto ring = [&](float aRadius, float aY) {
        Ring points;
        // A bevelled cone would otherwise end in a negative radius.
        const float radius = std::max(aRadius, 0.0f);
        for (Vector2 p : Outlines::Ellipse({}, {radius, radius}, aSides)) points.push_back({p.x, aY, p.y});
        return points;
    };
    // With a bevel, the crease angle lies just above the turn between two sides, 37 degrees for 10
    // sides, but below the 45 degrees of the bevel, whose edge stays hard.
    return Loft({ring(aBottomRadius - aBevel, -y), ring(aBottomRadius, aBevel - y),
                 ring(aTopRadius, y - aBevel), ring(aTopRadius - aBevel, y)})
        .Smooth(aBevel > 0.0f ? std::min(360.0f / static_cast<float>(aSides) + 1.0f, 44.0f)
                              : roundCreaseAngle);
}

Geometry Sphere(float aRadius, int aSides) {
    const int bands = std::max(aSides / 2, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = pi * static_cast<float>(i) / static_cast<float>(bands);
        // The poles are set to exactly 0, since the sine of a rounded pi is not. The profile
        // climbs from the bottom, which makes Lathe face it outwards.
        profile.push_back({i % bands == 0 ? 0.0f : std::sin(angle) * aRadius, -std::cos(angle) * aRadius});
    }
    return Lathe(profile, aSides).Smooth(tubeCreaseAngle);
}

Geometry Lathe(const std::vector<Vector2>& aProfile, int aSides) {
    std::vector<Ring> rings;
    for (const Vector2& step : aProfile) {
        Ring& ring = rings.emplace_back();
        for (Vector2 p : Outlines::Ellipse({}, {step.x, step.x}, aSides)) ring.push_back({p.x, step.y, p.y});
    }
    return Skin(rings, true).Smooth(roundCreaseAngle);
}

Geometry Extrude(const Outline& anOutline, float aDepth, float aBevel) {
    if (anOutline.size() < 3) Raise("an outline needs at least 3 points");
    const Outline waist = Outlines::CounterClockwise(anOutline);
    const Outline end = Outlines::Inset(waist, aBevel);
    const float z = aDepth * 0.5f;
    // Running from +z to -z makes the quads around a counterclockwise outline face outwards, so no
    // volume check is needed.
    Geometry solid = Skin(
        {AtDepth(end, z), AtDepth(waist, z - aBevel), AtDepth(waist, aBevel - z), AtDepth(end, -z)}, true);
    for (const Outline& piece : Outlines::ConvexPieces(end)) {
        solid.AddFace(AtDepth(piece, z));
        solid.AddFace(Reversed(AtDepth(piece, -z)));
    }
    return solid;
}

Geometry Loft(const std::vector<Ring>& aRings) {
    Geometry solid = Skin(aRings, true);
    solid.AddFace(aRings.front());
    solid.AddFace(Reversed(aRings.back()));
    // A negative volume means that the rings ran the other way round.
    return SignedVolume(solid) < 0.0f ? solid.TurnInsideOut() : solid;
}

Geometry Tube(const std::vector<Vector3>& aPath, float aRadius, float anEndRadius, int aSides) {
    if (aPath.size() < 2) Raise("a tube needs at least 2 points");
    const size_t last = aPath.size() - 1;
    const auto leg = [&](size_t i) { return Unit(aPath[i + 1] - aPath[i]); };
    // An up vector along the first leg would have no cross product with it, so a steep start takes
    // another.
    Vector3 up = std::abs(leg(0).y) > 0.9f ? Vector3::forward : Vector3::up;

    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        const Vector3 in = leg(std::max<size_t>(i, 1) - 1);
        // At both ends the two legs are the same one, so the pipe is cut off square there.
        const Vector3 mitre = Unit(in + leg(std::min(i, last - 1)));
        const Vector3 right = Unit(Cross(up, in));
        // Carried from ring to ring and squared against each new leg, which keeps the pipe from
        // twisting.
        up = Cross(in, right);
        // Sliding the points onto the mitre plane keeps the pipe's thickness through a bend.
        const auto ontoMitre = [&](Vector3 v) {
            // The floor of 0.3 limits how far points slide in a hairpin bend, where the divisor
            // nears 0.
            return v - in * (Dot(v, mitre) / std::max(Dot(in, mitre), 0.3f));
        };
        const float radius =
            std::lerp(aRadius, anEndRadius, static_cast<float>(i) / static_cast<float>(last));
        Ring& ring = rings.emplace_back();
        for (Vector2 p : Outlines::Ellipse({}, {radius, radius}, aSides)) {
            ring.push_back(aPath[i] + ontoMitre(right * p.x + up * p.y));
        }
        up = ontoMitre(up);
    }
    return Loft(rings).Smooth(tubeCreaseAngle);
}

Geometry Skin(const std::vector<Ring>& aRows, bool anIsClosed) {
    if (aRows.size() < 2) Raise("a surface needs at least 2 sections");
    Geometry skin;
    for (size_t row = 1; row < aRows.size(); ++row) {
        const Ring& below = aRows[row - 1];
        const Ring& above = aRows[row];
        if (below.size() != above.size()) Raise("all sections need the same number of points");
        for (size_t i = anIsClosed ? 0 : 1; i < below.size(); ++i) {
            // In a closed row, point 0 of 4 has point 3 on its left, which closes the ring; an
            // open row starts at 1 and leaves that quad out.
            const size_t left = (i + below.size() - 1) % below.size();
            skin.AddFace({below[left], above[left], above[i], below[i]});
        }
    }
    return skin;
}

}  // namespace bake::Shapes
