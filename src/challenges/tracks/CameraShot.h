#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Handle.h"

class SceneObject;

// One shot of a camera animation: an animated point that the camera rides, named for its length, as in
// "CameraAnimation01_90".
struct CameraShot {
    // What follows the first underscore of a point's name, up to the next.
    static std::string_view LengthPart(std::string_view aPointName);
    // A frame count as seconds. For anything else it logs the point's name and gives none.
    static std::optional<float> Duration(const SceneObject& aPoint);

    // Points are animated looking along their -x. Call this each time the animation has posed one.
    void TurnToCamera() const;

    Handle<SceneObject> gameObject;
    float duration = 0.0f;  // seconds left
};
