/*
 * Fixes what one camera sees in one picture: the constructor picks the strongest directional light
 * as the sun and multiplies the projection by the camera's inverse placement, and from that
 * product it reads the planes that Sees tests bounds against.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float nearestPlane = 0.01f;
constexpr float ordinarySpread = 0.5f;  // of the lens that cull and detail distances are chosen for

// Equal intensities keep the light that comes first; without a directional light the result is
// null.
const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : Light::Running()) {
        if (light->type == Light::Type::Directional && (!sun || light->intensity > sun->intensity))
            sun = light;
    }
    return sun;
}
}  // namespace

View::View(Camera& aCamera, float anAspect)
    : camera(aCamera),
      environment(Environment::Current()),
      sun(FindSun()),
      viewpoint{aCamera.Object().Position(), aCamera.Object().Rotation(),
                std::min(aCamera.Spread() / ordinarySpread, 1.0f)},
      nearPlane(std::max(aCamera.nearPlane, nearestPlane)),
      farPlane(std::max(aCamera.farPlane, nearPlane * 2.0f)),
      projection(0.0f) {
    projection[1][1] = 1.0f / camera.Spread();
    projection[0][0] = projection[1][1] / anAspect;
    // After the division by w, nearPlane lands on -1 and farPlane on 1: with planes at 1 and 3,
    // depth 3 gives (2 * 3 - 3) / 3 = 1.
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[3][2] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    projection[2][3] = 1.0f;
    viewProjection = projection * ToGl(Affine::From(viewpoint.position, viewpoint.rotation).Inverse());

    const glm::vec4 depth = glm::row(viewProjection, 3);
    const glm::vec4 across = glm::row(viewProjection, 0);
    const glm::vec4 up = glm::row(viewProjection, 1);
    // Inside means -w <= x <= w, and likewise for y, so each side is a sum or difference of rows.
    // The third plane only asks for a depth of at least 0.
    planes = {depth + across, depth - across, depth,
              depth + up,     depth - up,     glm::vec4(0, 0, 0, farPlane) - depth};
}

bool View::Sees(const Bounds& aBounds) const {
    return std::ranges::all_of(planes, [&](const glm::vec4& aPlane) {
        const Vector3 normal{aPlane.x, aPlane.y, aPlane.z};
        // Tests the box's corner that lies farthest inwards. Only the sign counts, so the planes
        // need no unit length.
        return Dot(normal, aBounds.center) + Dot(Abs(normal), aBounds.extents) + aPlane.w >= 0.0f;
    });
}
