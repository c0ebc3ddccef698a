#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"

class Dictionary;

// The kind of a surface, which chooses its material and the effect of a hit.
enum class DestructibleTypes {
    Default,
    Wood,
    Metal,
    Plastic,
    Concrete,
    Generator,
    BossTurretCore,
    SmallTurret
};
ENUM_NAMES(DestructibleTypes, Default, Wood, Metal, Plastic, Concrete, Generator, BossTurretCore, SmallTurret)

// What a vehicle's touch does.
enum class DestructibleCollisionEffects { None, Effect, Die, DelayedDie };
ENUM_NAMES(DestructibleCollisionEffects, None, Effect, Die, DelayedDie)

// With None a dead object stays in sight and only loses its collider.
enum class DestructibleDeathEffects { None, Explode, Destroy };
ENUM_NAMES(DestructibleDeathEffects, None, Explode, Destroy)

// A preset of the shared section "Physics", which a destructible's entry refers to by name.
struct DestructiblePhysicsData {
    static const Dictionary& DataEntry(const std::string& aName);

    bool dynamic = false;
    float mass = 100.0f;
    float restitution = 0.4f;  // the physic material decides bounce and friction
    float friction = 0.5f;
    bool staticDynamic = false;  // locked in place until a vehicle touches it
    std::string colliderType = "MeshCollider";
    std::string material;
    FIELDS(DestructiblePhysicsData, dynamic, mass, restitution, friction, staticDynamic, colliderType,
           material)
};

// One breakable object: its entry of the shared section "Destructibles", and its health as it goes down.
struct DestructibleData {
    static constexpr float indestructible = -1.0f;

    std::string name;
    DestructibleTypes type = DestructibleTypes::Metal;
    float health = indestructible;
    DestructibleCollisionEffects onCollision = DestructibleCollisionEffects::None;
    DestructibleDeathEffects onDeath = DestructibleDeathEffects::None;
    std::string debris = "None";
    DestructiblePhysicsData physics;
    Vector3 boundsCenter;  // in the world; where automatic guns aim
    FIELDS(DestructibleData, name, type, health, onCollision, onDeath, debris, physics, boundsCenter)
};
