#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;

// An entry of the shared section "Projectiles", completed at the launch. A name "None" means that there is
// none.
struct ProjectileData {
    static constexpr float endless = -1.0f;

    std::string prefab = "None";
    std::string script = "None";  // the kind, when it is not named like the entry
    float speed = 0.0f;
    float damage = 0.0f;
    float strength = 1.0f;  // fades with the life
    float lifeTime = 3.0f;  // seconds left, or endless
    std::string sound = "None";
    std::string impact = "None";
    std::string trail = "None";
    std::string explosion = "None";
    std::string areaDamage = "None";
    FIELDS(ProjectileData, prefab, script, speed, damage, strength, lifeTime, sound, impact, trail, explosion,
           areaDamage)

    Handle<SceneObject> sender;
    Handle<SceneObject> target;
    Vector3 startPosition;
    Vector3 endPosition;  // what it was aimed at
    Vector3 position;
    Vector3 direction;
    float sourceStrength = 1.0f;
    float sourceLifeTime = 3.0f;
    float lifePercentage = 1.0f;
};
