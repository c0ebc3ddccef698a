#pragma once

#include "engine/base/Fields.h"

// The player's image quality options. Read the fields; write through the setters, which also reach the
// renderer and the cameras.
struct GraphicsData {
    enum class Levels { Off, Low, Medium, High };
    NESTED_ENUM_NAMES(Levels, Off, Low, Medium, High)
    using ImageEffectsSettings = Levels;
    using ShadowSettings = Levels;
    using AmbientOcclusionSettings = Levels;
    using MotionBlurSettings = Levels;

    ImageEffectsSettings ImageEffect = Levels::Medium;  // High turns depth of field on
    ShadowSettings Shadows = Levels::Medium;
    AmbientOcclusionSettings AmbientOcclusion = Levels::Medium;
    MotionBlurSettings MotionBlur = Levels::Medium;
    FIELDS(GraphicsData, ImageEffect, Shadows, AmbientOcclusion, MotionBlur)

    void SetImageEffectsSetting(ImageEffectsSettings aLevel) { ImageEffect = aLevel; }
    void SetShadowSetting(ShadowSettings aLevel);
    void SetAmbientOcclusion(AmbientOcclusionSettings aLevel);
    void SetMotionBlur(MotionBlurSettings aLevel);
};
