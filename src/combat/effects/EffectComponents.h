#pragma once

#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

// The cloud that a fuel-air rocket leaves: the fuel spreads for its particles' lifetime, then ignites once,
// turning every droplet into fire and smoke, with area damage, a shake and a flash.
class FuelAirExplosionScript final : public Behaviour {
public:
    void Initialize(SceneObject* aSender);

    float delay = 0.0f;  // seconds before the fuel spreads
    FIELDS(FuelAirExplosionScript, delay)

private:
    void OnLateFrame() override;
    void Ignite();

    Handle<SceneObject> sender;
    Handle<ParticleSystem> fuel, fire, smoke, sparks, refraction;
    float duration = 0.0f;
    bool gas = false;
    bool explode = false;
};

// A column of an artillery strike: it rises to a random height, easing out, above a dust burst at its foot,
// and then removes itself.
class ArtilleryExplosion final : public Behaviour {
public:
    void DestroyArtilleryExplosion();

    float timeToHeight = 0.35f;  // seconds, before the column's scale
    float trailDistance = 35.0f;
    FIELDS(ArtilleryExplosion, timeToHeight, trailDistance)

    // Trails that shoot out with the column, and where they started.
    std::map<Handle<SceneObject>, Vector3> trails;

private:
    void OnStart() override;
    void OnFrame() override;

    float maxHeight = 0.0f;
    float timer = 0.0f;
    Vector3 sourcePosition;
    Handle<SceneObject> dustBurst;
};

// Pushes an effect out along its forward, easing out, and leaves it at the end.
class BlastScript final : public Behaviour {
public:
    float timeToEndPosition = 0.2f;
    float maxOffset = 10.0f;
    FIELDS(BlastScript, timeToEndPosition, maxOffset)

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 direction = Vector3::up;
    float timer = 0.0f;
    Vector3 sourcePosition;
};

// Shoots a muzzle flash forward and snaps it back once it is `maxOffset` out.
class MuzzleFlash final : public Behaviour {
public:
    float maxOffset = 1.0f;
    float speed = 600.0f;
    FIELDS(MuzzleFlash, maxOffset, speed)

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 startPosition;
};

// Brightness, saturation and contrast of a camera's picture, within safe limits.
class ColorFilter final : public Behaviour {
public:
    float brightnessAmount = 1.0f;  // 0 to 1.5
    float saturationAmount = 1.0f;  // 0 to 2
    float contrastAmount = 1.0f;    // 0 to 3
    FIELDS(ColorFilter, brightnessAmount, saturationAmount, contrastAmount)

private:
    void OnFrame() override;
    void OnDisable() override;
};
