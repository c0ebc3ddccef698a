/*
 * Moves and times the parts of explosions and muzzle flashes, and feeds a camera's colour settings
 * to its grading. Most of the movers note a start position in OnStart and work from it each frame.
 * The fuel-air cloud instead waits for Initialize, which arms two flags that OnLateFrame clears
 * one after the other, first for the gas and then for the fire.
 */
#include "combat/effects/EffectComponents.h"

#include <numbers>

#include "combat/damage/AreaDamage.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "engine/math/Random.h"
#include "engine/render/ImageEffects.h"
#include "foundation/Audio.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// Gives null both for a missing child and for a child without a particle system, so callers check
// each handle before use.
Handle<ParticleSystem> SystemOf(const SceneObject& anObject, int aChild) {
    const Handle<SceneObject> child = anObject.Child(aChild);
    return child ? child->Get<ParticleSystem>() : nullptr;
}

// Rises fast and settles: a quarter of a sine.
float EaseOut(float aTimer, float aTotal) {
    // Halfway through the time this gives sin(45°), about 0.71 of the way. The total must be above
    // zero, as 0 / 0 is not a number.
    return std::sin(aTimer / aTotal * std::numbers::pi_v<float> / 2.0f);
}

constexpr int fireAndSmokeBurst = 30;
constexpr float fuelAirDamage = 150.0f;
constexpr float fuelAirReach = 22.5f;

}  // namespace

void FuelAirExplosionScript::Initialize(SceneObject* aSender) {
    sender = aSender;
    const int seed = Random::Int(1, 1000);
    for (const Handle<ParticleSystem>& system :
         Object().GetAllInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive)) {
        system->Stop();
        system->SetSeed(seed);
    }
    // The systems are found by child order alone, so reordering the resource's children would swap
    // their roles.
    fuel = SystemOf(Object(), 0);
    fire = SystemOf(Object(), 1);
    smoke = SystemOf(Object(), 2);
    sparks = SystemOf(Object(), 3);
    refraction = SystemOf(Object(), 4);
    // Without a fuel system the wait is zero, and the cloud ignites in the same frame in which the
    // gas is released.
    duration = fuel ? fuel->startLifetime : 0.0f;
    gas = true;
    explode = true;
}

void FuelAirExplosionScript::OnLateFrame() {
    if (!explode && !gas) return;
    const float deltaTime = Time::Delta();
    delay = std::max(delay - deltaTime, 0.0f);
    if (delay > 0.0f) return;
    if (gas) {
        if (fuel) fuel->Play();
        Audio::PlaySFX3D("Weapons/FuelAirRPGDisperse", Object(), 100.0f);
        gas = false;
    }
    // It ignites in the frame after which no more than a frame's time of the fuel's life is left.
    duration = std::max(duration - deltaTime, 0.0f);
    // Igniting a little early keeps the droplets alive for Ignite to read their positions. With a
    // lifetime of 1 second and frames of 0.25, the time left goes 0.75, 0.5, 0.25, and the third
    // frame ignites.
    if (deltaTime >= duration && explode) Ignite();
}

void FuelAirExplosionScript::Ignite() {
    explode = false;
    Audio::PlaySFX3D("General/ExplosionSwoosh", Object(), 100.0f);
    Audio::PlaySFX3D("General/ExplosionLarge", Object(), 100.0f);
    if (fire) fire->Emit(fireAndSmokeBurst);
    if (smoke) smoke->Emit(fireAndSmokeBurst);

    const float radius = fuel ? fuel->WorldBounds().extents.Length() * 0.5f / Object().LocalScale().x : 0.0f;
    if (sparks) {
        sparks->shape.radius = radius;
        sparks->Play();
    }
    if (refraction) refraction->Play();

    // Every droplet bursts into flame where it hangs, and there is as much fire and smoke as there was fuel.
    if (fuel && fire && smoke) {
        std::span<Particle> droplets = fuel->Particles();
        // Pairs burst particles with droplets by index. With 30 particles and 20 droplets, the
        // first 20 take the droplets' places and the last 10 get a negative lifetime, which ends
        // them.
        const auto kindle = [&](std::span<Particle> aBurst) {
            for (size_t i = 0; i < aBurst.size(); ++i) {
                if (i < droplets.size()) {
                    aBurst[i].position = droplets[i].position;
                } else {
                    aBurst[i].remainingLifetime = -1.0f;
                }
            }
        };
        kindle(fire->Particles());
        kindle(smoke->Particles());
        // The fuel goes last, after both bursts have read the droplets' positions.
        for (Particle& droplet : droplets) droplet.remainingLifetime = -1.0f;
    }

    AreaDamageData blast;
    blast.sender = sender;
    blast.position = Object().Position();
    blast.minDistance = radius;
    blast.maxDistance = radius + fuelAirReach;
    blast.damage = fuelAirDamage;
    AreaDamage::Create(blast);
    Impacts::CreateExplosionDecal("ExplosionDamage1", Object().Position(), Vector3::up,
                                  radius + fuelAirReach);
    Cameras::AddShake(Object().Position(), 0.4f, Vector3::zero, radius * 17.5f);
    Lights::AddLightFlash("Explosion", Object().Position());
}

void ArtilleryExplosion::OnStart() {
    // The height is 21 to 34 before the scale of 4, so the column rises 84 to 136 units; time and
    // trail distance are stretched by the same factor.
    maxHeight = 21.0f + static_cast<float>(Random::Int(0, 13));
    sourcePosition = Object().Position();
    constexpr float scale = 4.0f;
    Object().SetLocalScale(Vector3::one * scale);
    maxHeight *= scale;
    timeToHeight *= scale;
    trailDistance *= scale;
    dustBurst = Effects::Create("Effects/Explosions/DFA/ArtilleryDustBurst_Prefab",
                                sourcePosition + Vector3{0, 2, 0});
    if (dustBurst) dustBurst->SetLocalScale(Vector3::one * scale);
    // Trails have to be added after the start, since those added earlier are dropped here.
    trails.clear();
}

void ArtilleryExplosion::OnFrame() {
    // The clamp lets the timer land exactly on the total, where the sine rounds to 1.0f, so the
    // equality test at the end is met.
    timer = std::min(timer + Time::Delta(), timeToHeight);
    const float rise = EaseOut(timer, timeToHeight);
    Object().SetPosition(sourcePosition + Vector3{0.0f, rise * maxHeight, 0.0f});
    for (const auto& [trail, start] : trails) {
        if (trail) trail->SetPosition(start + trail->Forward() * rise * trailDistance);
    }
    if (rise == 1.0f) DestroyArtilleryExplosion();
}

void ArtilleryExplosion::DestroyArtilleryExplosion() {
    Destroy();
}

void BlastScript::OnStart() {
    direction = Object().Forward();
    sourcePosition = Object().Position();
}

void BlastScript::OnFrame() {
    timer = std::min(timer + Time::Delta(), timeToEndPosition);
    // The place is worked out afresh from the start each frame, so no error builds up, and the
    // clamped timer holds the object at the end.
    Object().SetPosition(sourcePosition + direction * EaseOut(timer, timeToEndPosition) * maxOffset);
}

void MuzzleFlash::OnStart() {
    startPosition = Object().LocalPosition();
}

void MuzzleFlash::OnFrame() {
    SceneObject& object = Object();
    const Vector3 step = object.Forward() * speed * Time::Delta();
    object.SetLocalPosition(object.LocalPosition() + step);
    // The distance is taken in the parent's space, so movement of the weapon itself does not count
    // towards maxOffset.
    if (Distance(object.LocalPosition(), startPosition) >= maxOffset) object.SetLocalPosition(startPosition);
}

void ColorFilter::OnFrame() {
    brightnessAmount = Clamp(brightnessAmount, 0.0f, 1.5f);
    saturationAmount = Clamp(saturationAmount, 0.0f, 2.0f);
    contrastAmount = Clamp(contrastAmount, 0.0f, 3.0f);
    // Fetched each frame, so the grading that OnDisable removes comes back once the filter runs
    // again.
    const Handle<ColorGrading> grading = Object().GetOrAdd<ColorGrading>();
    grading->brightness = brightnessAmount;
    grading->saturation = saturationAmount;
    grading->contrast = contrastAmount;
}

void ColorFilter::OnDisable() {
    if (const Handle<ColorGrading> grading = Object().Get<ColorGrading>()) grading->DestroyNow();
}
