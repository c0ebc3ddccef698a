#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;

// An entry of the shared section "LightFlashes", and where it is to shine.
struct LightFlashData {
    std::string key;
    float delay = 0.0f;  // seconds at full intensity
    float range = 15.0f;
    float intensity = 2.5f;
    float duration = 0.05f;  // seconds of fading left
    bool parent = true;      // follows the reference object
    Color color = Color::clear;
    FIELDS(LightFlashData, key, delay, range, intensity, duration, parent, color)

    Handle<SceneObject> referenceObject;
    Vector3 referencePosition;  // used without an object
    float sourceDuration = 0.05f;
};
