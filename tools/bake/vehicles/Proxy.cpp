/*
 * Derives a vehicle's collision solid and its ground shadow from the baked body. The solid is a
 * loft through four level rings, sized from the axles and from what the body covers above certain
 * heights; the shadow then takes its footprint from that solid and its scale from the body's
 * length.
 */
#include "bake/vehicles/Proxy.h"

#include "bake/kit/Shapes.h"
#include "engine/render/Image.h"

namespace bake {
namespace {

constexpr float groundClearance = 0.3f;
constexpr float cornerShare = 0.22f;  // of the width; blunt corners slide along walls
constexpr int shadowSize = 64;
constexpr float shadowSoftness = 0.4f;

// What the vehicle covers above a height, seen from above.
Bounds Above(const Geometry& aBody, float aHeight) {
    // Stays empty when no vertex is high enough, and value() then throws. Callers pass heights
    // between the waist and the body's top, so the topmost vertex qualifies as long as the top is
    // above the waist.
    std::optional<Bounds> bounds;
    for (const Triangle& triangle : aBody.Triangles()) {
        for (const Vertex& vertex : triangle) {
            if (vertex.position.y < aHeight) continue;
            if (!bounds) bounds = Bounds{vertex.position};
            bounds->Encapsulate(vertex.position);
        }
    }
    return bounds.value();
}

Shapes::Ring Level(float aHeight, float aHalfWidth, float aRear, float aFront) {
    Shapes::Ring ring;
    const Vector2 size{aHalfWidth * 2.0f, aFront - aRear};
    for (Vector2 point : Outlines::Rectangle({0.0f, (aRear + aFront) * 0.5f}, size, size.x * cornerShare)) {
        ring.push_back({point.x, aHeight, point.y});
    }
    return ring;
}

}  // namespace

Geometry BuildProxy(const Geometry& aBody, const std::vector<AxleRecipe>& anAxles) {
    const Bounds body = aBody.GetBounds();
    float halfWidth = body.extents.x;
    float rearAxle = infinity;
    for (const AxleRecipe& axle : anAxles) {
        // The waist has to cover the tyres as well: an axle at x 0.85 with width 0.32 reaches out
        // to 1.01.
        halfWidth = std::max(halfWidth, axle.x + axle.width * 0.5f);
        rearAxle = std::min(rearAxle, axle.z);
    }
    const float top = body.Max().y;
    // For a top at 1.5 the belt is sampled from 0.95 upwards and the roof from 1.35.
    const float beltHeight = Lerp(proxyWaistHeight, top, 0.45f);
    const Bounds belt = Above(aBody, beltHeight);
    const Bounds roof = Above(aBody, Lerp(proxyWaistHeight, top, 0.85f));
    return Shapes::Loft(
        {Level(groundClearance, halfWidth * 0.85f, rearAxle, anAxles.front().z),
         Level(proxyWaistHeight, halfWidth, body.Min().z, body.Max().z),
         Level(beltHeight, halfWidth * 0.9f, belt.Min().z + 0.05f, belt.Max().z - 0.05f),
         Level(top, std::min(roof.extents.x, halfWidth * 0.7f), roof.Min().z + 0.05f, roof.Max().z - 0.05f)});
}

std::string PaintShadow(const Geometry& aBody, const Geometry& aProxy) {
    const Bounds footprint = aProxy.GetBounds();
    const float side = aBody.GetBounds().Size().z * 2.0f;
    const Vector2 core{footprint.extents.x - shadowSoftness, footprint.extents.z - shadowSoftness * 1.2f};
    Image image(shadowSize, shadowSize);
    for (int y = 0; y < shadowSize; ++y) {
        for (int x = 0; x < shadowSize; ++x) {
            const auto offCenter = [&](int aPixel) {
                // Distance of the pixel's middle from the picture's centre, in model units. For a
                // body 4 long the side is 8, so pixel 0 lies 3.94 out and pixel 32 lies 0.06 out.
                return std::abs((static_cast<float>(aPixel) + 0.5f) / shadowSize - 0.5f) * side;
            };
            // Zero inside the core, so the darkness is even there; outside, taking the length of
            // both excesses rounds the shadow's corners.
            const Vector2 outside{std::max(offCenter(x) - core.x, 0.0f),
                                  std::max(offCenter(y) - core.y, 0.0f)};
            const float darkness = SmoothStep(0.8f, 0.0f, outside.Length() / (shadowSoftness * 2.2f));
            image.At(x, y) = Color32::From(Color::black.WithAlpha(darkness));
        }
    }
    return image.ToPng();
}

}  // namespace bake
