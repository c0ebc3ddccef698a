/*
 * Computes sky and shadow light for each vertex by casting rays in world space, and softens vertex
 * colours by averaging over neighbours. Both light methods go through PerVertex, which hands a
 * position and normal to a callback and reuses results between matching copies. Blurring takes two
 * steps: BuildAdjacentVerticesTable gathers the neighbours, then BlurVertexColors mixes by that
 * table, so one table can serve several passes. NormalsMatch decides in both halves which vertices
 * at one position belong to the same smooth surface.
 */
#include "foundation/lighting/MeshExtension.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float nearlySameSquared = 9.99999944e-11f;
constexpr float matchingDegrees = 0.1f;
constexpr float rayReach = 100.0f;
// Rays stop this far short of the vertex; a ray drawn all the way could hit the very surface that
// the vertex lies on.
constexpr float rayGap = 0.001f;

bool NearlyAt(Vector3 aFirst, Vector3 aSecond) {
    const Vector3 offset = aFirst - aSecond;
    return Dot(offset, offset) < nearlySameSquared;
}

// The ray runs from the far point in towards the vertex. Both callers put the far end rayReach
// out, so with directions of length 1 an occluder more than 100 units away is not noticed.
bool Blocked(Vector3 aFrom, Vector3 aTo) {
    return static_cast<bool>(Physics::LineCast(aFrom, aTo, MaskOf(MeshExtension::bakeLayer)));
}

std::vector<uint32_t> Triangles(const Mesh& aMesh) {
    std::vector<uint32_t> indices;
    for (const auto& part : aMesh.parts) indices.insert(indices.end(), part.begin(), part.end());
    return indices;
}

struct PositionLess {
    bool operator()(Vector3 a, Vector3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

// Vertices at the exact same world position with matching normals share one result, so the copies along a
// smooth edge cost one set of rays.
template <class Compute>
std::vector<float> PerVertex(const Mesh& aMesh, const SceneObject& aTransform, Compute aCompute) {
    std::vector<float> result(aMesh.positions.size(), 0.0f);
    std::map<Vector3, MeshExtension::VertexIntensityHolder, PositionLess> done;
    for (size_t i = 0; i < aMesh.positions.size(); ++i) {
        const Vector3 position = aTransform.TransformPoint(aMesh.positions[i]);
        // A vertex without a normal gets a zero vector, which NormalsMatch accepts against any
        // other; both light callbacks return 0 for it.
        const Vector3 normal =
            i < aMesh.normals.size() ? aTransform.TransformDirection(aMesh.normals[i]) : Vector3();
        const auto shared = done.find(position);
        if (shared != done.end() && MeshExtension::NormalsMatch(shared->second.normal, normal)) {
            result[i] = shared->second.intensity;
            continue;
        }
        result[i] = aCompute(position, normal);
        // Only the latest normal is kept for a position. Three copies with normals A, A, B cost
        // two computations, while A, B, A costs three.
        done.insert_or_assign(position, MeshExtension::VertexIntensityHolder{normal, result[i]});
    }
    return result;
}

Color Average(const std::vector<Color>& aColors, const std::vector<int>& aList) {
    Color sum{0, 0, 0, 0};
    for (const int index : aList) {
        const Color& c = aColors[index];
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
    const float count = static_cast<float>(aList.size());
    return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

double MillisecondsSince(std::chrono::steady_clock::time_point aStart) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aStart).count();
}

}  // namespace

bool MeshExtension::NormalsMatch(Vector3 aFirst, Vector3 aSecond) {
    const float lengths = aFirst.Length() * aSecond.Length();
    if (lengths < 1e-15f) return true;
    // Rounding can push the quotient of two equal normals just above 1, where acos gives NaN and
    // the comparison would fail; the clamp keeps them matching.
    const float cosine = std::clamp(Dot(aFirst, aSecond) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f <= matchingDegrees;
}

Vector3 MeshExtension::GetNearestVertexTo(const Mesh& aMesh, const SceneObject& aTransform,
                                          Vector3 aPosition) {
    // The point is brought into local space once, which spares transforming every vertex; only the
    // winner goes back to world space.
    const Vector3 local = aTransform.InverseTransformPoint(aPosition);
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < static_cast<int>(aMesh.positions.size()); ++i) {
        const Vector3 offset = aMesh.positions[i] - local;
        const float distance = Dot(offset, offset);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest < 0 ? aTransform.Position() : aTransform.TransformPoint(aMesh.positions[nearest]);
}

std::vector<int> MeshExtension::GetVertexIndex(const Mesh& aMesh, Vector3 aVertex) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(aMesh.positions.size()); ++i) {
        if (NearlyAt(aMesh.positions[i], aVertex)) found.push_back(i);
    }
    return found;
}

std::vector<int> MeshExtension::GetSimilarVertices(const Mesh& aMesh, int aSource) {
    std::vector<int> found;
    if (aSource < 0 || aSource >= static_cast<int>(aMesh.positions.size())) return found;
    const Vector3 normal =
        aSource < static_cast<int>(aMesh.normals.size()) ? aMesh.normals[aSource] : Vector3();
    for (int i = 0; i < static_cast<int>(aMesh.positions.size()); ++i) {
        if (i == aSource || !NearlyAt(aMesh.positions[i], aMesh.positions[aSource])) continue;
        const Vector3 other = i < static_cast<int>(aMesh.normals.size()) ? aMesh.normals[i] : Vector3();
        if (NormalsMatch(normal, other)) found.push_back(i);
    }
    return found;
}

std::vector<float> MeshExtension::GetSkyLightIntensity(const Mesh& aMesh, const SceneObject& aTransform,
                                                       const std::vector<Vector3>& aSamples) {
    // Each unblocked sample adds an equal share: with 4 samples a share is 0.25, and a vertex that
    // sees two of them gets 0.5. Without samples every vertex stays at 0.
    const float share = aSamples.empty() ? 0.0f : 1.0f / static_cast<float>(aSamples.size());
    return PerVertex(aMesh, aTransform, [&](Vector3 aPosition, Vector3 aNormal) {
        float intensity = 0.0f;
        for (const Vector3 sample : aSamples) {
            // Directions along or behind the surface add nothing but still count in the divisor,
            // so an upright wall under samples spread evenly around the sky gets about half at
            // most.
            if (Dot(aNormal, sample) <= 0.0f) continue;
            if (!Blocked(aPosition + sample * rayReach, aPosition + sample * rayGap)) intensity += share;
        }
        return intensity;
    });
}

std::vector<float> MeshExtension::GetShadowIntensity(const Mesh& aMesh, const SceneObject& aTransform,
                                                     Vector3 aLightDirection) {
    return PerVertex(aMesh, aTransform, [&](Vector3 aPosition, Vector3 aNormal) {
        if (Dot(aLightDirection, aNormal) >= 0.0f) return 0.0f;  // facing away from the light
        // Light travels along the direction, so its source lies the opposite way. For direction
        // (0, -1, 0) and a vertex at the origin, the ray runs from (0, 100, 0) down to (0, 0.001,
        // 0).
        return Blocked(aPosition - aLightDirection * rayReach, aPosition - aLightDirection * rayGap) ? 0.0f
                                                                                                     : 1.0f;
    });
}

// Works in two passes: first the neighbours of each index through shared triangles, then the union
// over the copies of a vertex whose normals match. Colours therefore blend across a seam in a
// smooth surface, but not around a hard edge.
MeshExtension::AdjacencyTable MeshExtension::BuildAdjacentVerticesTable(const Mesh& aMesh) {
    const std::vector<uint32_t> indices = Triangles(aMesh);
    std::map<int, std::vector<int>> adjacency;
    std::vector<int> firstMet;
    for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
        const int corners[] = {static_cast<int>(indices[t]), static_cast<int>(indices[t + 1]),
                               static_cast<int>(indices[t + 2])};
        for (const int vertex : corners) {
            auto [entry, added] = adjacency.try_emplace(vertex);
            if (added) firstMet.push_back(vertex);
            // The vertex is one of its own corners, so it lands in its own list. Triangles 0 1 2
            // and 2 1 3 give vertex 1 the list 0, 1, 2, 3 and vertex 0 the list 0, 1, 2.
            for (const int corner : corners) {
                if (std::ranges::find(entry->second, corner) == entry->second.end())
                    entry->second.push_back(corner);
            }
        }
    }
    std::map<Vector3, std::vector<int>, PositionLess> groups;
    for (int i = 0; i < static_cast<int>(aMesh.positions.size()); ++i)
        groups[aMesh.positions[i]].push_back(i);

    const auto normalOf = [&](int anIndex) {
        return anIndex < static_cast<int>(aMesh.normals.size()) ? aMesh.normals[anIndex] : Vector3();
    };
    AdjacencyTable table;
    for (const int vertex : firstMet) {
        std::vector<int> result;
        if (vertex < static_cast<int>(aMesh.positions.size())) {
            for (const int same : groups[aMesh.positions[vertex]]) {
                const auto neighbours = adjacency.find(same);
                if (neighbours == adjacency.end() || !NormalsMatch(normalOf(same), normalOf(vertex)))
                    continue;
                for (const int neighbour : neighbours->second) {
                    if (std::ranges::find(result, neighbour) == result.end()) result.push_back(neighbour);
                }
            }
        }
        table.emplace_back(vertex, std::move(result));
    }
    return table;
}

std::vector<Color> MeshExtension::BlurVertexColors(const Mesh& /*aMesh*/, const std::vector<Color>& aColors,
                                                   const AdjacencyTable& aLookUpTable, float anAmount) {
    std::vector<Color> blurred(aColors.size(), Color{0, 0, 0, 0});
    for (const auto& [vertex, list] : aLookUpTable) {
        if (vertex < 0 || vertex >= static_cast<int>(aColors.size()) || list.empty()) continue;
        // One index outside the colours drops the whole vertex, as can happen when the table and
        // the colours come from different meshes.
        if (std::ranges::any_of(list, [&](int i) { return i < 0 || i >= static_cast<int>(aColors.size()); }))
            continue;
        const Color average = Average(aColors, list);
        const Color& c = aColors[vertex];
        // Amount 0 keeps the colour and 1 replaces it by the average: a channel of 0.2 with
        // average 0.6 and amount 0.5 becomes 0.4.
        blurred[vertex] = {c.r + (average.r - c.r) * anAmount, c.g + (average.g - c.g) * anAmount,
                           c.b + (average.b - c.b) * anAmount, c.a + (average.a - c.a) * anAmount};
    }
    return blurred;
}

// Builds the table afresh on each call and blurs at full strength. For repeated passes over one
// mesh, build the table once and call BlurVertexColors directly.
std::vector<Color> MeshExtension::BlurVertexColorsOld(const Mesh& aMesh, const std::vector<Color>& aColors) {
    if (aColors.empty()) {
        Log::Info("[MeshExtensions] BlurVertexColors(). This mesh doesn't have any vertex colors available.");
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const AdjacencyTable table = BuildAdjacentVerticesTable(aMesh);
    Log::Info("Creation of look up table time: {}ms.", MillisecondsSince(start));
    std::vector<Color> blurred = BlurVertexColors(aMesh, aColors, table, 1.0f);
    Log::Info("BlurVertexColors() actualBlurring: {}ms.", MillisecondsSince(start));
    return blurred;
}

std::vector<Color> MeshExtension::BlurVertexColorsOld(const Mesh& aMesh) {
    std::vector<Color> colors;
    for (const Color32 color : aMesh.colors) colors.push_back(color.ToColor());
    return BlurVertexColorsOld(aMesh, colors);
}
