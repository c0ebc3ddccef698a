/*
 * Darkens vertex colours by how much of the hemisphere over each vertex is blocked. The vertex is
 * taken into the occluders' frame, a fixed set of rays is turned to its normal, and Blockage()
 * rates a ray from 0 for open to 1 for blocked close by. The mean, scaled by the strength, is
 * multiplied into the colour, so baking twice darkens twice.
 */
#include "bake/kit/Occlusion.h"

#include <cmath>

#include "bake/kit/RayCaster.h"

namespace bake {
namespace {

constexpr float goldenAngle = 2.399963f;
// A vertex buried in a neighbouring shape sees only back faces. It stands for the visible crease.
constexpr float backFaceWeight = 0.45f;

// Evenly spread around +z, and denser towards it, as the light that falls on a surface is.
std::vector<Vector3> Hemisphere(int aCount) {
    std::vector<Vector3> directions;
    for (int i = 0; i < aCount; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(aCount);
        const float angle = goldenAngle * static_cast<float>(i);
        // A disc filled evenly and lifted onto the hemisphere is dense around +z, so a plain mean
        // of the rays is already weighted by the cosine.
        const float radius = std::sqrt(share);
        directions.push_back({std::cos(angle) * radius, std::sin(angle) * radius, std::sqrt(1.0f - share)});
    }
    return directions;
}

float Blockage(Vector3 anOrigin, Vector3 aDirection, const RayCaster& anOccluders,
               const OcclusionSettings& aSettings) {
    if (const auto hit = anOccluders.Cast(anOrigin, aDirection, aSettings.range)) {
        // At half the range, a front face blocks 1 - 0.25 = 0.75 and a back face 0.75 * 0.45,
        // about 0.34.
        const float nearness = 1.0f - std::pow(hit->distance / aSettings.range, 2.0f);
        return Dot(hit->normal, aDirection) > 0.0f ? nearness * backFaceWeight : nearness;
    }
    if (!aSettings.groundHeight || aDirection.y >= 0.0f) return 0.0f;
    // A ray falling at y = -0.5 from a height of 1 meets the ground after 2. An origin under the
    // ground counts as touching it, which blocks fully.
    const float distance = std::max(anOrigin.y - *aSettings.groundHeight, 0.0f) / -aDirection.y;
    return std::max(1.0f - std::pow(distance / aSettings.range, 2.0f), 0.0f);
}

}  // namespace

void BakeOcclusion(Geometry& aGeometry, const RayCaster& anOccluders, const OcclusionSettings& aSettings,
                   const Affine& aPlacement) {
    if (aSettings.strength <= 0.0f) return;
    const std::vector<Vector3> hemisphere = Hemisphere(aSettings.rays);
    const auto lightAt = [&](const Vertex& aVertex) {
        const Vector3 normal = TransformNormal(aPlacement, aVertex.normal);
        const Vector3 origin =
            aPlacement.TransformPoint(aVertex.position) + normal * (aSettings.range * 0.025f);
        // Crossing a nearly vertical normal with up would leave almost no length to normalise.
        const Vector3 right = Unit(Cross(normal, std::abs(normal.y) > 0.9f ? Vector3::forward : Vector3::up));
        const Vector3 up = Cross(right, normal);
        float blocked = 0.0f;
        for (const Vector3& ray : hemisphere) {
            blocked += Blockage(origin, right * ray.x + up * ray.y + normal * ray.z, anOccluders, aSettings);
        }
        return 1.0f - aSettings.strength * blocked / static_cast<float>(aSettings.rays);
    };

    // Corners with equal position and normal get equal light, so their rays are cast once.
    std::map<std::array<float, 6>, float> known;
    for (auto& [material, triangles] : aGeometry.surfaces) {
        if (material.find("Glow") != std::string::npos) continue;
        for (Triangle& triangle : triangles) {
            for (Vertex& v : triangle) {
                const auto [entry, isNew] = known.try_emplace(
                    {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
                if (isNew) entry->second = lightAt(v);
                const float light = entry->second;
                v.color = {v.color.r * light, v.color.g * light, v.color.b * light, v.color.a};
            }
        }
    }
}

void BakeOcclusion(Geometry& aGeometry, const OcclusionSettings& aSettings) {
    BakeOcclusion(aGeometry, RayCaster(aGeometry), aSettings);
}

}  // namespace bake
