#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;

// Where a vehicle starts.
struct SpawnData {
    // A marker's +z is the vehicle's up and its +y the vehicle's heading.
    static SpawnData At(SceneObject& aMarker);

    Handle<SceneObject> gameObject;
    Vector3 position;
    Vector3 offset;
    Quaternion rotation;
};
