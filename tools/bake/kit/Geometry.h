#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/kit/Placement.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace bake {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::white;
    // Of a skinned mesh: the bone that moves it, and a second one with its share in 255ths.
    uint8_t bone = 0, secondBone = 0, secondShare = 0;
};

// Clockwise seen from the front.
using Triangle = std::array<Vertex, 3>;

Vector3 FaceNormal(const Triangle& aTriangle);
Vector3 Centroid(const Triangle& aTriangle);

// Loose triangles, grouped by material: what the modelling kit makes and works on. Equal vertices are
// only welded when a model is written. The changing operations return the geometry, so they chain.
class Geometry {
public:
    // A convex, flat-shaded face, clockwise from the front. Slivers without area are left out.
    void AddFace(const std::vector<Vector3>& aCorners, const std::string& aMaterial = "",
                 Color aColor = Color::white);
    void AddTriangle(const Triangle& aTriangle, const std::string& aMaterial = "");
    Geometry& Add(const Geometry& anOther, const Affine& aPlacement = {});

    Geometry& Place(const Affine& aPlacement);
    Geometry& AddMirrorImage();  // across x = 0
    Geometry& TurnInsideOut();
    // Gives every triangle this material and colour.
    Geometry& Finish(const std::string& aMaterial, Color aColor);
    Geometry& RenameMaterial(const std::string& anOldName, const std::string& aNewName);
    // Blends the normals of faces that meet at less than the angle; 0 makes every face flat.
    Geometry& Smooth(float aCreaseAngle);
    // Maps each face along the axis that it looks down most; the texture repeats every aTileSize units.
    Geometry& MapTexture(float aTileSize);
    // Moves every corner by up to the amount, for rocks, foliage and dents. Faces stay joined.
    Geometry& Roughen(float anAmount, int aSeed = 0);

    template <typename Visit>
    Geometry& ForEachVertex(Visit aVisit) {
        for (auto& [material, triangles] : surfaces) {
            for (Triangle& triangle : triangles) {
                for (Vertex& vertex : triangle) aVisit(vertex);
            }
        }
        return *this;
    }

    std::vector<Triangle> Triangles() const;
    int TriangleCount() const;
    bool IsEmpty() const { return TriangleCount() == 0; }
    Bounds GetBounds() const;

    // By material: the name of one under "Materials/Kit/", or a whole resource path.
    std::map<std::string, std::vector<Triangle>> surfaces;
};

}  // namespace bake
