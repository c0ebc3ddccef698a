#pragma once

#include "engine/scene/Component.h"

// Components that change a camera's picture while they are enabled on its object.

// Darkens creases and the ground near walls.
class AmbientOcclusion final : public Component {
public:
    enum class Preset { Fastest, Normal, HighestQuality };
    NESTED_ENUM_NAMES(Preset, Fastest, Normal, HighestQuality)

    Preset preset = Preset::Normal;
    float radius = 1.2f;
    float intensity = 0.6f;
    FIELDS(AmbientOcclusion, preset, radius, intensity)
};

// Streaks the world by the camera's own movement.
class MotionBlur final : public Component {
public:
    int qualityLevel = 1;     // 0 to 3
    float exposure = 0.004f;  // seconds
    FIELDS(MotionBlur, qualityLevel, exposure)
};

// Goes on an object that travels with the camera, not on the camera: it and its descendants stay sharp.
class MotionBlurObject final : public Component {};

// 1 leaves the picture as it is.
class ColorGrading final : public Component {
public:
    float brightness = 1.0f;
    float saturation = 1.0f;
    float contrast = 1.0f;
    FIELDS(ColorGrading, brightness, saturation, contrast)
};
