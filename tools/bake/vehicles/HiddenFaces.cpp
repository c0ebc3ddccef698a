#include "bake/vehicles/HiddenFaces.h"

#include <cmath>

#include "bake/kit/RayCaster.h"

namespace bake {
namespace {

constexpr int raysPerPoint = 64;
constexpr float lift = 0.004f;          // off the face, so that the face itself is not what the rays meet
constexpr float towardsCorner = 0.85f;  // of the way from the middle, where the corners are looked from
constexpr float goldenAngle = 2.399963f;

// Evenly spread over the half of the sphere around +z.
std::vector<Vector3> Hemisphere() {
    std::vector<Vector3> directions;
    for (int i = 0; i < raysPerPoint; ++i) {
        const float height = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(raysPerPoint);
        const float radius = std::sqrt(1.0f - height * height);
        const float angle = goldenAngle * static_cast<float>(i);
        directions.push_back({std::cos(angle) * radius, std::sin(angle) * radius, height});
    }
    return directions;
}

bool IsSeen(const Triangle& aTriangle, const RayCaster& aBody, const std::vector<Vector3>& aHemisphere) {
    const Vector3 normal = FaceNormal(aTriangle);
    const Vector3 right = Unit(Cross(normal, std::abs(normal.y) > 0.9f ? Vector3::forward : Vector3::up));
    const Vector3 up = Cross(right, normal);
    const Vector3 middle = (aTriangle[0].position + aTriangle[1].position + aTriangle[2].position) / 3.0f;
    std::array<Vector3, 4> places = {middle};
    for (size_t i = 0; i < 3; ++i) places[i + 1] = Lerp(middle, aTriangle[i].position, towardsCorner);
    for (const Vector3& place : places) {
        const Vector3 origin = place + normal * lift;
        for (const Vector3& ray : aHemisphere) {
            if (!aBody.Cast(origin, right * ray.x + up * ray.y + normal * ray.z)) return true;
        }
    }
    return false;
}

}  // namespace

void DropHiddenFaces(Geometry& aBody) {
    const RayCaster body(aBody);
    const std::vector<Vector3> hemisphere = Hemisphere();
    for (auto& [material, triangles] : aBody.surfaces) {
        std::erase_if(triangles,
                      [&](const Triangle& aTriangle) { return !IsSeen(aTriangle, body, hemisphere); });
    }
}

}  // namespace bake
