#pragma once

#include "engine/scene/Handle.h"

class SceneObject;

// The garage's yard: a stack of shipping containers for each vehicle, one for every copy that the player
// owns.
class Containers {
public:
    // Replaces the stacks. One vehicle's stack always looks the same.
    static void Build();

    static inline Handle<SceneObject> parentObject;
};
