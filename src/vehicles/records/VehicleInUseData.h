#pragma once

#include <string>

#include "engine/scene/Handle.h"

class SceneObject;

// The driver who got into a vehicle, and the camera set to return to when they get out.
struct VehicleInUseData {
    bool inUse = false;
    Handle<SceneObject> driver;
    std::string previousCameraSetting;
};
