#pragma once

#include <array>

// What the picture may cost. A change shows in the next frame.
class Quality {
public:
    enum class Shadows { Off, HardOnly, HardAndSoft };
    enum class ShadowResolution { Low, Medium, High };

    static inline Shadows shadows = Shadows::HardAndSoft;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline float shadowDistance = 200.0f;
    // Shares of the distance. Cascades are always fitted stably, and drawn as two: a fine one up to the
    // middle split and a coarse one for the rest.
    static inline std::array<float, 3> shadowCascadeSplits{0.049686f, 0.2f, 0.466667f};
    static inline int shadowCascades = 4;  // 1 leaves the fine one out

    // Point and spot lights in one picture; at least 1 and at most 4 are lit.
    static inline int pixelLightCount = 4;

    // Smooths edges wherever the scene is drawn off screen anyway: for image effects and into textures. A
    // software rasteriser smooths only pictures taken with Graphics::Render, never the screen.
    static inline bool antiAliasing = true;
};
