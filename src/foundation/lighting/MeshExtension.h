#pragma once

#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

struct Mesh;
class SceneObject;

// Per-vertex light for baking into vertex colours: how much sky a vertex sees, whether one light reaches it,
// and colour blurring over neighbours that respects hard edges. The rays hit only colliders on layer 31, so a
// bake puts its occluders there. Nothing here writes the mesh.
class MeshExtension {
public:
    struct VertexIntensityHolder {
        Vector3 normal;  // world space
        float intensity = 0.0f;
    };
    // By vertex, in the order in which the triangles first name them.
    using AdjacencyTable = std::vector<std::pair<int, std::vector<int>>>;

    static constexpr int bakeLayer = 31;

    // The world position of the vertex nearest to `aPosition`, lower index on a tie; the transform's origin
    // for a mesh without vertices.
    static Vector3 GetNearestVertexTo(const Mesh& aMesh, const SceneObject& aTransform, Vector3 aPosition);
    // Every vertex within 1e-5 of the local position.
    static std::vector<int> GetVertexIndex(const Mesh& aMesh, Vector3 aVertex);
    // The other vertices at the position of `aSource` whose normals match its own.
    static std::vector<int> GetSimilarVertices(const Mesh& aMesh, int aSource);

    // The share of the sample directions, from 0 to 1, in which each vertex sees the sky.
    static std::vector<float> GetSkyLightIntensity(const Mesh& aMesh, const SceneObject& aTransform,
                                                   const std::vector<Vector3>& aSamples);
    // 1 where light travelling along `aLightDirection` reaches the vertex, else 0.
    static std::vector<float> GetShadowIntensity(const Mesh& aMesh, const SceneObject& aTransform,
                                                 Vector3 aLightDirection);

    // For each vertex that a triangle uses: the vertices to average, itself included.
    static AdjacencyTable BuildAdjacentVerticesTable(const Mesh& aMesh);
    // Vertices without an entry come out transparent black. `anAmount` is not clamped.
    static std::vector<Color> BlurVertexColors(const Mesh& aMesh, const std::vector<Color>& aColors,
                                               const AdjacencyTable& aLookUpTable, float anAmount);
    static std::vector<Color> BlurVertexColorsOld(const Mesh& aMesh, const std::vector<Color>& aColors);
    static std::vector<Color> BlurVertexColorsOld(const Mesh& aMesh);

    // At most 0.1 degrees apart; a normal of no length matches any.
    static bool NormalsMatch(Vector3 aFirst, Vector3 aSecond);
};
