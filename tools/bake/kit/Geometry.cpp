/*
 * Builds and reshapes triangles held by material in one map. AddFace splits polygons for
 * AddTriangle, and Place and AddMirrorImage both go through Add. Winding decides where a face
 * looks: Smooth and MapTexture derive the face normal from it and ignore the stored normals, so
 * operations that mirror or flip keep both in step. Smooth and Roughen find shared corners by grid
 * cell, since the triangles do not share vertices.
 */
#include "bake/kit/Geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>

#include "engine/math/Math.h"

namespace bake {
namespace {

using Cell = std::array<int, 3>;

// Corners that differ only by rounding count as one.
Cell CellOf(Vector3 aPosition) {
    constexpr float cellsPerUnit = 2003.0f;  // a prime, so that round numbers do not sit on a border
    const auto round = [](float aValue) {
        // The shift keeps zero away from a cell border: 0.0001 and -0.0001 give about 0.57 and
        // 0.17 before the floor, so both land in cell 0.
        return static_cast<int>(std::floor(aValue * cellsPerUnit + 0.37f));
    };
    return {round(aPosition.x), round(aPosition.y), round(aPosition.z)};
}

// Points along the face normal, with a length of twice the triangle's area.
Vector3 AreaVector(const Triangle& aTriangle) {
    return Cross(aTriangle[1].position - aTriangle[0].position,
                 aTriangle[2].position - aTriangle[0].position);
}

float CornerAngle(const Triangle& aTriangle, size_t aCorner) {
    const Vector3 corner = aTriangle[aCorner].position;
    const float cosine = Dot(Unit(aTriangle[(aCorner + 1) % 3].position - corner),
                             Unit(aTriangle[(aCorner + 2) % 3].position - corner));
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

Vector3 FaceNormal(const Triangle& aTriangle) {
    return Unit(AreaVector(aTriangle));
}

Vector3 Centroid(const Triangle& aTriangle) {
    return (aTriangle[0].position + aTriangle[1].position + aTriangle[2].position) / 3.0f;
}

void Geometry::AddFace(const std::vector<Vector3>& aCorners, const std::string& aMaterial, Color aColor) {
    // Summing over the whole fan gives one normal for all its triangles, even if the first three
    // corners lie on a line. Four corners become the triangles 0, 1, 2 and 0, 2, 3; fewer than
    // three add nothing.
    Vector3 area;
    for (size_t i = 2; i < aCorners.size(); ++i) {
        area += Cross(aCorners[i - 1] - aCorners[0], aCorners[i] - aCorners[0]);
    }
    const auto vertex = [&](size_t i) { return Vertex{aCorners[i], Unit(area), {}, aColor}; };
    for (size_t i = 2; i < aCorners.size(); ++i)
        AddTriangle({vertex(0), vertex(i - 1), vertex(i)}, aMaterial);
}

void Geometry::AddTriangle(const Triangle& aTriangle, const std::string& aMaterial) {
    // Compared with twice the area: a right triangle with legs of 0.001 gives 1e-6 and is dropped,
    // one with legs of 0.002 gives 4e-6 and stays.
    constexpr float smallestArea = 2e-6f;
    if (AreaVector(aTriangle).Length() > smallestArea) surfaces[aMaterial].push_back(aTriangle);
}

Geometry& Geometry::Add(const Geometry& anOther, const Affine& aPlacement) {
    const bool mirrors = aPlacement.Determinant() < 0.0f;
    for (const auto& [material, triangles] : anOther.surfaces) {
        std::vector<Triangle>& own = surfaces[material];
        for (Triangle triangle : triangles) {
            for (Vertex& vertex : triangle) {
                vertex.position = aPlacement.TransformPoint(vertex.position);
                vertex.normal = TransformNormal(aPlacement, vertex.normal);
            }
            // A mirroring placement reverses the winding, and swapping two corners restores it.
            // Without this, FaceNormal would point against the stored normals.
            if (mirrors) std::swap(triangle[1], triangle[2]);
            own.push_back(triangle);
        }
    }
    return *this;
}

Geometry& Geometry::Place(const Affine& aPlacement) {
    // The exchange empties this geometry before Add refills it, so the triangles are moved rather
    // than doubled.
    return Add(std::exchange(*this, {}), aPlacement);
}

Geometry& Geometry::AddMirrorImage() {
    // Add reads from a copy, because appending to the very lists it walks would invalidate the
    // walk.
    return Add(Geometry(*this), mirrorX);
}

Geometry& Geometry::TurnInsideOut() {
    for (auto& [material, triangles] : surfaces) {
        for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
    return ForEachVertex([](Vertex& aVertex) { aVertex.normal = -aVertex.normal; });
}

Geometry& Geometry::Finish(const std::string& aMaterial, Color aColor) {
    // Triangles() has copied everything before the assignment discards the old map.
    surfaces = {{aMaterial, Triangles()}};
    return ForEachVertex([aColor](Vertex& aVertex) { aVertex.color = aColor; });
}

Geometry& Geometry::RenameMaterial(const std::string& anOldName, const std::string& aNewName) {
    // The old list is taken out before the new name is looked up, so renaming to the same name
    // loses nothing. An unknown old name changes nothing, and an existing new one gains the
    // triangles.
    if (const auto old = surfaces.extract(anOldName)) {
        std::vector<Triangle>& triangles = surfaces[aNewName];
        triangles.insert(triangles.end(), old.mapped().begin(), old.mapped().end());
    }
    return *this;
}

Geometry& Geometry::Smooth(float aCreaseAngle) {
    struct Face {
        Vector3 normal;
        float weight;
    };
    // Faces of all materials are collected, so shading also blends across a material border.
    // Weighting by corner angle makes the split of a face irrelevant: two 45 degree corners of a
    // square count as much as one of 90.
    std::map<Cell, std::vector<Face>> facesAt;
    for (const Triangle& triangle : Triangles()) {
        for (size_t i = 0; i < 3; ++i) {
            facesAt[CellOf(triangle[i].position)].push_back({FaceNormal(triangle), CornerAngle(triangle, i)});
        }
    }
    // The minimum of 1 degree lets faces in one plane match despite rounding, even for an angle of
    // 0. An angle of 60 gives a threshold of 0.5.
    const float threshold = std::cos(ToRadians(std::max(aCreaseAngle, 1.0f)));
    for (auto& [material, triangles] : surfaces) {
        for (Triangle& triangle : triangles) {
            const Vector3 own = FaceNormal(triangle);
            for (Vertex& vertex : triangle) {
                // A trace of the face's own normal keeps a direction in the sum if the others
                // cancel out.
                Vector3 sum = own * 1e-6f;
                for (const Face& face : facesAt[CellOf(vertex.position)]) {
                    if (Dot(face.normal, own) >= threshold) sum += face.normal * face.weight;
                }
                vertex.normal = Unit(sum);
            }
        }
    }
    return *this;
}

Geometry& Geometry::MapTexture(float aTileSize) {
    for (auto& [material, triangles] : surfaces) {
        for (Triangle& triangle : triangles) {
            const Vector3 normal = FaceNormal(triangle);
            const bool isLevel = std::abs(normal.y) > std::max(std::abs(normal.x), std::abs(normal.z));
            const bool facesSideways = std::abs(normal.x) > std::abs(normal.z);
            for (Vertex& vertex : triangle) {
                const Vector3 p = vertex.position / aTileSize;
                if (isLevel) {
                    vertex.uv = {p.x, p.z};
                } else {
                    // The sign keeps the texture from appearing mirrored on opposite sides. With a
                    // tile size of 2, the point (3, 1, 4) gets (2, 0.5) on a face towards +x and
                    // (-2, 0.5) on one towards -x.
                    vertex.uv = {facesSideways ? p.z * Sign(normal.x) : -p.x * Sign(normal.z), p.y};
                }
            }
        }
    }
    return *this;
}

Geometry& Geometry::Roughen(float anAmount, int aSeed) {
    std::mt19937 generator(aSeed);
    // The remainder runs from 0 to 2000, which maps to -1 to 1: 500 gives half the amount,
    // negative. The same seed on the same geometry repeats the same offsets.
    const auto draw = [&] { return (static_cast<float>(generator() % 2001) / 1000.0f - 1.0f) * anAmount; };
    std::map<Cell, Vector3> offsets;
    ForEachVertex([&](Vertex& aVertex) {
        // The cell is taken from the position before the move. Its first corner draws the offset
        // and later ones reuse it, which keeps the faces joined.
        const auto [offset, isNew] = offsets.try_emplace(CellOf(aVertex.position));
        if (isNew) offset->second = {draw(), draw(), draw()};
        aVertex.position += offset->second;
    });
    // The old normals no longer fit the moved faces. The result is flat, so softer shading needs
    // another Smooth afterwards.
    return Smooth(0.0f);
}

std::vector<Triangle> Geometry::Triangles() const {
    std::vector<Triangle> all;
    for (const auto& [material, triangles] : surfaces)
        all.insert(all.end(), triangles.begin(), triangles.end());
    return all;
}

int Geometry::TriangleCount() const {
    size_t count = 0;
    for (const auto& [material, triangles] : surfaces) count += triangles.size();
    return static_cast<int>(count);
}

Bounds Geometry::GetBounds() const {
    std::optional<Bounds> bounds;
    for (const auto& [material, triangles] : surfaces) {
        for (const Triangle& triangle : triangles) {
            // The box starts at the first corner, as a default one could wrongly take in the
            // origin.
            if (!bounds) bounds = Bounds{triangle[0].position, {}};
            for (const Vertex& vertex : triangle) bounds->Encapsulate(vertex.position);
        }
    }
    return bounds.value_or(Bounds{});
}

}  // namespace bake
