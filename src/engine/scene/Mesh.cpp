/*
 * Derives a mesh's bounds, normals and triangle count from its positions and indices, raising the
 * revision when bounds or normals are renewed.
 */
#include "engine/scene/Mesh.h"

void Mesh::Changed() {
    // Starting at the first position keeps the origin out: x values 2 and 5 span 2 to 5, not 0 to
    // 5.
    Vector3 lowest = positions.empty() ? Vector3::zero : positions.front();
    Vector3 highest = lowest;
    for (const Vector3 position : positions) {
        lowest = Min(lowest, position);
        highest = Max(highest, position);
    }
    bounds = Bounds::FromCorners(lowest, highest);
    ++revision;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3::zero);
    for (const std::vector<uint32_t>& indices : parts) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 corner = positions.at(indices[i]);
            // The cross product is as long as twice the triangle's area, so larger triangles weigh
            // more in a shared corner's normal.
            const Vector3 area =
                Cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
            for (size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
        }
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
    ++revision;
}

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : parts) count += indices.size() / 3;
    return count;
}
