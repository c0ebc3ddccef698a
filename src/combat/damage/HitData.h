#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;
enum class DestructibleTypes;

// What a weapon's ray met. The defaults describe a miss.
struct HitData {
    // Finds out what the object is made of, which chooses a bullet's impact. Vehicles count as metal.
    void EvaluateDestructible();

    bool result = false;
    Handle<SceneObject> gameObject;
    Vector3 normal = Vector3::up;
    Vector3 position;
    float distance = infinity;
    DestructibleTypes destructibleType{};
};
