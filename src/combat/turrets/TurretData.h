#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;

// An entry of the shared section "Turrets", completed at deployment. The data counts rates and the spin-up
// in frames at 30 a second; from deployment on they are seconds.
struct TurretData {
    static constexpr float indestructible = -1.0f;

    // Once after binding.
    void Initialize();

    std::string prefab = "None";
    std::string script = "None";
    float health = 100.0f;
    float searchRange = 10.0f;
    float targetSpeed = 0.1f;  // of the way to the aim, each frame
    float charge = 10.0f;      // seconds spun up so far
    float rof = 0.0f;          // seconds to the next shot
    int ammo = 100;
    float lifeTimeAfterCollision = 1.0f;
    float lifeTime = -1.0f;
    std::string sound = "None";
    std::string projectile = "None";
    std::string lightFlash = "None";
    float damage = 0.0f;
    FIELDS(TurretData, prefab, script, health, searchRange, targetSpeed, charge, rof, ammo,
           lifeTimeAfterCollision, lifeTime, sound, projectile, lightFlash, damage)

    Handle<SceneObject> sender;
    Handle<SceneObject> target;
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 position;
    Vector3 direction;  // the turret's up
    float sourceHealth = 0.0f;
    float sourceCharge = 0.0f;
    float sourceRof = 0.0f;
    int sourceAmmo = 0;
    float sourceLifeTime = 0.0f;
    float lifePercentage = 1.0f;
};
