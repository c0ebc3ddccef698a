#pragma once

#include "engine/scene/Handle.h"

class SceneObject;

// Vehicle means that a vehicle dealt the hit, with a weapon or with its body.
enum class DamageTypes { Unknown, Area, Scenery, Vehicle };

// One hit, on its way to an IDamageable.
struct DamageData {
    DamageTypes type = DamageTypes::Unknown;
    Handle<SceneObject> sender;
    Handle<SceneObject> target;
    float damage = 0.0f;
    bool destroyed = false;  // filled in on delivery: this hit was the target's last
    bool throughCollision = false;
};
