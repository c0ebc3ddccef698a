#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

// An event wired in a scene file to a handler that a component class registered by name.
struct EventBinding {
    Handle<SceneObject> target;  // without one: the nearest of the sender and its ancestors that handles it
    std::string handler;
    std::optional<int> argument;
    FIELDS(EventBinding, target, handler, argument)

    // Counts a fault when nothing handles it.
    void Invoke(SceneObject& aSender) const;
};
