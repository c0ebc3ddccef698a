#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

class Environment;
class Light;

inline glm::vec4 ToGl(Vector3 aVector, float aLast) {
    return {aVector.x, aVector.y, aVector.z, aLast};
}
inline glm::vec4 ToGl(Color aColor, float aLast) {
    return {aColor.r, aColor.g, aColor.b, aLast};
}
inline glm::mat4 ToGl(const Affine& aPlacement) {
    return {ToGl(aPlacement.x, 0.0f), ToGl(aPlacement.y, 0.0f), ToGl(aPlacement.z, 0.0f),
            ToGl(aPlacement.origin, 1.0f)};
}

// What one camera looks at in one picture. The projection keeps z ahead, which is the one mirroring between
// the left-handed world and GL; front faces therefore run clockwise.
struct View {
    View(Camera& aCamera, float anAspect);

    bool Sees(const Bounds& aBounds) const;

    Camera& camera;
    const Environment& environment;
    const Light* sun = nullptr;
    Viewpoint viewpoint;
    float nearPlane;
    float farPlane;
    glm::mat4 projection;
    glm::mat4 viewProjection;
    std::array<glm::vec4, 6> planes;  // facing inwards
};
