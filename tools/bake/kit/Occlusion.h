#pragma once

#include <optional>

#include "bake/kit/Geometry.h"

namespace bake {

class RayCaster;

struct OcclusionSettings {
    float strength = 0.7f;  // the darkening of a corner that sees no sky at all
    float range = 1.0f;     // things further away cast none
    int rays = 20;          // per vertex
    std::optional<float> groundHeight;
};

// Darkens vertex colours in creases, under overhangs and near the ground. Materials with "Glow" in their
// name are left alone. The placement takes the geometry into the frame of the occluders and the ground.
void BakeOcclusion(Geometry& aGeometry, const RayCaster& anOccluders, const OcclusionSettings& aSettings,
                   const Affine& aPlacement = {});
// For geometry that is shaded by nothing but itself.
void BakeOcclusion(Geometry& aGeometry, const OcclusionSettings& aSettings);

}  // namespace bake
