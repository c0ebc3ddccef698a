#pragma once

#include <array>

#include "engine/scene/Mesh.h"

// Shared by the renderers that make their triangles anew for every picture.

// Leaves one empty part, and keeps the memory.
inline void ClearForRebuild(Mesh& aMesh) {
    aMesh.positions.clear();
    aMesh.normals.clear();
    aMesh.uvs.clear();
    aMesh.colors.clear();
    aMesh.parts.resize(1);
    aMesh.parts[0].clear();
}

inline uint32_t AddVertex(Mesh& aMesh, Vector3 aPosition, Vector2 aUv, Color32 aColor) {
    aMesh.positions.push_back(aPosition);
    aMesh.uvs.push_back(aUv);
    aMesh.colors.push_back(aColor);
    return static_cast<uint32_t>(aMesh.positions.size() - 1);
}

// Joins the last four vertices: bottom left, top left, bottom right and top right, as seen from the front.
inline void CloseQuad(Mesh& aMesh) {
    const auto first = static_cast<uint32_t>(aMesh.positions.size() - 4);
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) aMesh.parts[0].push_back(first + corner);
}

// The value at a share of the way along evenly spread stops.
template <class T>
T SampleStops(const std::vector<T>& aStops, float aShare, T aFallback) {
    if (aStops.empty()) return aFallback;
    const float place = Clamp01(aShare) * static_cast<float>(aStops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(aStops[index], aStops[std::min(index + 1, aStops.size() - 1)],
                place - static_cast<float>(index));
}
