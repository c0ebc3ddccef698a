#pragma once

#include <optional>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/View.h"

class AmbientOcclusion;
class ColorGrading;
class MotionBlur;

// A camera's image effects, in two passes: the depth is analysed at half size, and one pass at full size
// applies occlusion, blur and grading together.
class ImageEffectPass {
public:
    static bool IsWanted(const Camera& aCamera);

    explicit ImageEffectPass(const View& aView);

    bool NeedsDepth() const { return occlusion || reprojection; }
    void Apply(const RenderTarget& aScene, const Destination& aDestination) const;

private:
    void AnalyseDepth(const RenderTarget& aScene, const Destination& aFullSize) const;

    View view;
    const AmbientOcclusion* occlusion;
    const MotionBlur* blur;
    const ColorGrading* grading;
    std::optional<glm::mat4> reprojection;  // into the last frame's clip space; none when nothing streaks
};
