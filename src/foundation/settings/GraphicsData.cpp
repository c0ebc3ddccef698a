/*
 * Turns the player's quality levels into settings of the renderer and the cameras. A shadow level
 * picks a row of presets that is copied into the shared Quality values, and the light pool is
 * updated after that. Ambient occlusion and motion blur pass their level straight to Cameras.
 */
#include "foundation/settings/GraphicsData.h"

#include <array>

#include "combat/effects/Lights.h"
#include "engine/render/Quality.h"
#include "vehicles/cameras/Cameras.h"

namespace {

struct ShadowPreset {
    Quality::Shadows kinds;
    Quality::ShadowResolution resolution;
    float distance;
    std::array<float, 3> splits;
};

// Low, Medium and High.
constexpr ShadowPreset shadowPresets[] = {
    {Quality::Shadows::HardOnly, Quality::ShadowResolution::Low, 100.0f, {0.049686f, 0.150192f, 0.503065f}},
    {Quality::Shadows::HardAndSoft, Quality::ShadowResolution::Medium, 200.0f, {0.049686f, 0.2f, 0.466667f}},
    {Quality::Shadows::HardAndSoft, Quality::ShadowResolution::High, 300.0f, {0.024782f, 0.2f, 0.466667f}},
};

}  // namespace

void GraphicsData::SetShadowSetting(ShadowSettings aLevel) {
    Shadows = aLevel;
    // Off changes only the kinds of shadow. Resolution, distance and splits keep their last values
    // until another level overwrites them.
    if (aLevel == Levels::Off) {
        Quality::shadows = Quality::Shadows::Off;
    } else if (aLevel >= Levels::Low && aLevel <= Levels::High) {
        // Off is 0 and has no row, so Low (1) reads row 0 and High (3) row 2. The range test above
        // keeps other values out of the table.
        const ShadowPreset& preset = shadowPresets[static_cast<int>(aLevel) - 1];
        Quality::shadows = preset.kinds;
        Quality::shadowResolution = preset.resolution;
        Quality::shadowDistance = preset.distance;
        Quality::shadowCascadeSplits = preset.splits;
        Quality::shadowCascades = 4;  // the renderer always fits them stably
    }
    Lights::UpdateLightPool();
}

void GraphicsData::SetAmbientOcclusion(AmbientOcclusionSettings aLevel) {
    AmbientOcclusion = aLevel;
    Cameras::SetAmbientOcclusion(aLevel);
}

void GraphicsData::SetMotionBlur(MotionBlurSettings aLevel) {
    MotionBlur = aLevel;
    Cameras::SetMotionBlur(aLevel);
}
