/*
 * Shows one of several damage states on a pooled effect whose first two children are the smoke and
 * the fire. `Initialize` fetches the effect and hangs it on the vehicle, `SetState` switches
 * emission and sounds, and `Destroy` hands the effect back. The fire loop is remembered between
 * states so that it is not started twice.
 */
#include "vehicles/effects/VehicleDamageEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio.h"
#include "foundation/Pools.h"
#include "foundation/extensions/TransformExtensions.h"

namespace {
constexpr float nearDistance = 10.0f;
constexpr float farDistance = 75.0f;

Handle<ParticleSystem> ParticlesOfChild(SceneObject& anObject, int anIndex) {
    const Handle<SceneObject> child = anObject.Child(anIndex);
    return child ? child->Get<ParticleSystem>() : nullptr;
}

void SetEmission(const Handle<ParticleSystem>& aSystem, bool anOn) {
    if (aSystem) aSystem->emitting = anOn;
}
}  // namespace

void VehicleDamageEffects::Initialize(SceneObject& aSourceReference, const std::string& anEffectName) {
    effect = Pools::GetObjectFromPool("Effects/", anEffectName, true);
    // Without an effect the two particle handles stay null, which `SetEmission` passes over.
    if (!effect) return;
    TransformExtensions::ResetToParent(effect, &aSourceReference);
    smoke = ParticlesOfChild(*effect, 0);
    fire = ParticlesOfChild(*effect, 1);
}

void VehicleDamageEffects::StartFireLoop(float aReach) {
    Audio::PlaySFX3D("General/CarFireFlameBurst", effect, 1.0f, 0, nearDistance, farDistance);
    // The burst plays once and the loop runs until it is destroyed. `aReach` is the loop's far
    // distance only; the burst has its own.
    fireLoop = Audio::PlaySFX3D("General/CarFireLoop", effect, 1.0f, -1, nearDistance, aReach);
}

// The new state is not compared with the current one, so setting Smoke or Full again replays its
// crash sound. Call this on a change, not in every frame.
void VehicleDamageEffects::SetState(States aState) {
    switch (aState) {
        case States::Off:
            SetEmission(smoke, false);
            SetEmission(fire, false);
            // Clearing the handle lets the next Fire or Full start a new loop, along with its
            // burst.
            if (fireLoop) fireLoop->Destroy();
            fireLoop = nullptr;
            break;
        case States::Smoke:
            SetEmission(smoke, true);
            SetEmission(fire, false);
            Audio::PlaySFX3D("General/Crash1", effect, 1.0f, 0, nearDistance, farDistance);
            break;
        case States::Fire:
            SetEmission(smoke, false);
            SetEmission(fire, true);
            // A second loop on top of a running one would only double the roar.
            if (!fireLoop) StartFireLoop(75.0f);
            break;
        case States::Full:
            SetEmission(smoke, true);
            SetEmission(fire, true);
            Audio::PlaySFX3D("General/CrashGlass", effect, 1.0f, 0, nearDistance, farDistance);
            // A loop already started by Fire goes on with its reach of 75; the shorter 50 applies
            // only when Full is what starts it.
            if (!fireLoop) StartFireLoop(50.0f);
            break;
        case States::None: break;
    }
    state = aState;
}

// The effect goes back to the pool under its own name. Assigning a new object then drops every
// handle into it, so a later `SetState` here cannot touch an effect that the pool has given to
// someone else.
void VehicleDamageEffects::Destroy() {
    // The pool strips the sound sources that were added to the effect.
    if (effect) Pools::ReturnObjectToPool(effect->Name(), effect);
    *this = VehicleDamageEffects();
}
