/*
 * Joins a cross-section from station to station into flat-shaded strips and adds the triangles to
 * the caller's geometry. For each pair of neighbouring stations the section is asked for twice,
 * its points are placed in the world through the road's frames, and two neighbouring points at
 * both ends span a quad. Quads share no vertices, so colour, normal and mapping can break at an
 * edge.
 */
#include "bake/tracks/Sweep.h"

#include "engine/base/Error.h"

namespace bake {
namespace {

Vector3 PointOf(const RoadFrame& aFrame, const CrossPoint& aPoint) {
    return aFrame.At(aPoint.across, aPoint.up) + Vector3::down * aPoint.drop;
}

// With a road 10 wide, across runs from -5 at u = 0 to 5 at u = 1, and at a tile of 16 a distance
// of 40 gives v = 2.5. Ground mapping leaves the distance out.
Vector2 UvOf(const SweepStyle& aStyle, const CrossPoint& aPoint, Vector3 aPosition, float aDistance) {
    if (aStyle.mapping == SweepMapping::Road)
        return {aPoint.across / aStyle.roadWidth + 0.5f, aDistance / aStyle.tile};
    return {aPosition.x / aStyle.tile, aPosition.z / aStyle.tile};
}

}  // namespace

void Sweep(Geometry& aGeometry, const Centreline& aLine, const std::vector<float>& aStations,
           const CrossSection& aSection, const SweepStyle& aStyle) {
    for (size_t i = 0; i + 1 < aStations.size(); ++i) {
        const RoadFrame back = aLine.At(aStations[i]);
        const RoadFrame front = aLine.At(aStations[i + 1]);
        const int stretch = static_cast<int>(i);
        // Both ends get the number of the same stretch, so a pattern that takes turns changes at a
        // station.
        const std::vector<CrossPoint> near = aSection(back, stretch);
        std::vector<CrossPoint> far = aSection(front, stretch);
        if (near.size() != far.size()) Raise("a road's cross-section changed its number of points");
        // The far end of a stretch keeps the near end's colours, so that each strip is one colour.
        for (size_t j = 0; j < far.size(); ++j) far[j].color = near[j].color;

        // The last point only closes the last strip, so its colour goes unused.
        for (size_t j = 0; j + 1 < near.size(); ++j) {
            const auto vertex = [&](const RoadFrame& aFrame, const CrossPoint& aPoint, float aDistance) {
                const Vector3 position = PointOf(aFrame, aPoint);
                return Vertex{.position = position,
                              .uv = UvOf(aStyle, aPoint, position, aDistance),
                              .color = near[j].color * aPoint.shade};
            };
            // The far station of the last stretch is the lap's end, which is distance 0 again.
            const float farDistance = aStations[i + 1];
            Vertex corners[4] = {vertex(back, near[j], aStations[i]), vertex(front, far[j], farDistance),
                                 vertex(front, far[j + 1], farDistance),
                                 vertex(back, near[j + 1], aStations[i])};
            corners[2].color = near[j].color * far[j + 1].shade;
            corners[3].color = near[j].color * near[j + 1].shade;
            // A quad can be twisted where the banking changes, so each half gets a normal of its
            // own.
            for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                Triangle triangle{corners[a], corners[b], corners[c]};
                const Vector3 normal = FaceNormal(triangle);
                for (Vertex& vertex : triangle) vertex.normal = normal;
                aGeometry.AddTriangle(triangle, aStyle.material);
            }
        }
    }
}

}  // namespace bake
