/*
 * Picks the running point and spot lights that matter most to one view and packs them for the
 * shader. The constructor gathers, merges, ranks and cuts them; after that the list stays fixed.
 * Reaching then gives an object's mask, whose bits are places in that list, so a mask only means
 * something to the Lamps that made it. Pack turns such a mask into uniforms with positions
 * relative to the eye.
 */
#include "engine/render/gl/Lamps.h"

#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float mergingShare = 0.22f;  // of their range, within which twin lamps shine as one
constexpr float coneSoftness = 0.6f;   // share of a cone that fades towards its edge
}  // namespace

Lamps::Lamps(const View& aView) : eye(aView.viewpoint.position) {
    for (const Light* light : Light::Running()) {
        if (light->type == Light::Type::Directional || light->intensity <= 0.0f || light->range <= 0.0f)
            continue;
        const Vector3 position = light->Object().Position();
        if (!aView.Sees({position, Vector3::one * light->range})) continue;
        AddOrMerge({position, light->type == Light::Type::Spot ? light->Object().Forward() : Vector3::zero,
                    light->color * light->intensity, light->range,
                    std::cos(ToRadians(light->spotAngle * 0.5f))});
    }

    // Roughly how much of the picture it brightens.
    for (Lamp& lamp : lamps) {
        const float distance = Distance(eye, lamp.position) * aView.viewpoint.distanceScale;
        // A lamp of range 10 at a scaled distance of 30 covers 10 / 40 = 0.25, which counts
        // squared as 1/16 of its light.
        const float coverage = lamp.range / (lamp.range + distance);
        lamp.importance = (lamp.light.r + lamp.light.g + lamp.light.b) * coverage * coverage;
    }
    std::ranges::stable_sort(lamps, std::greater(), &Lamp::importance);

    // The last to make the cut dim as the first to miss it catches up, so that none snaps on or off.
    const auto budget = static_cast<size_t>(std::clamp(Quality::pixelLightCount, 1, most));
    if (lamps.size() <= budget) return;
    // The list runs from the brightest down, so this is the strongest lamp left out; it has to be
    // read before resize drops it. A lamp 1.125 times as important keeps (1.125 - 0.95) / 0.35 =
    // half its light.
    const float rival = lamps[budget].importance;
    lamps.resize(budget);
    for (Lamp& lamp : lamps)
        lamp.light = lamp.light * InverseLerp(rival * 0.95f, rival * 1.3f, lamp.importance);
}

void Lamps::AddOrMerge(const Lamp& aLamp) {
    for (Lamp& twin : lamps) {
        if (twin.light == aLamp.light && twin.range == aLamp.range &&
            Distance(twin.direction, aLamp.direction) < 0.2f &&
            Distance(twin.position, aLamp.position) < aLamp.range * mergingShare) {
            twin.position = Lerp(twin.position, aLamp.position, 0.5f);
            // Two equal lamps give 2 * L * L, which is the square of L * sqrt(2). The scaled light
            // no longer equals that of a third twin, which therefore starts an entry of its own.
            twin.light = twin.light * std::numbers::sqrt2_v<float>;  // the shader adds squares
            return;
        }
    }
    lamps.push_back(aLamp);
}

unsigned Lamps::Reaching(const Bounds& aBounds) const {
    unsigned mask = 0;
    for (size_t i = 0; i < lamps.size(); ++i) {
        // Measures from the nearest point of the box, so a lamp inside the box is at distance 0.
        if (Distance(aBounds.ClosestPoint(lamps[i].position), lamps[i].position) < lamps[i].range)
            mask |= 1u << i;
    }
    return mask;
}

// The constructor keeps at most as many lamps as the array has room for, so next cannot run past
// the end.
Lamps::Uniforms Lamps::Pack(unsigned aMask) const {
    Uniforms uniforms;
    uniforms.fill(glm::vec4(0.0f));
    auto next = uniforms.begin();
    for (size_t i = 0; i < lamps.size(); ++i) {
        if (!(aMask & (1u << i))) continue;
        const Lamp& lamp = lamps[i];
        // The packed direction and offset make a spot's factor (c - coneCosine) * coneScale for a
        // cosine c: 0 at the edge and 1 once c has covered 0.6 of the way to the axis. The floor
        // keeps a cone of no width from dividing by zero.
        const float coneScale = 1.0f / std::max((1.0f - lamp.coneCosine) * coneSoftness, 1e-4f);
        *next++ = ToGl(lamp.position - eye, 1.0f / (lamp.range * lamp.range));
        *next++ = ToGl(lamp.light, lamp.direction == Vector3::zero ? 1.0f : -lamp.coneCosine * coneScale);
        *next++ = ToGl(lamp.direction * coneScale, 0.0f);
    }
    return uniforms;
}
