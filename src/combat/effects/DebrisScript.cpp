/*
 * Runs the life of a debris piece: Initialize puts it on the debris layer and may attach the
 * burning effect, OnFrame counts the timer down, and DestroyPiece removes it. The effect depends
 * on Initialize, since hasEffect is false until then, but the timer runs either way.
 */
#include "combat/effects/DebrisScript.h"

#include "challenges/destructibles/DestructibleScript.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Effects.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Layers.h"
#include "foundation/Pools.h"

namespace {

// Below this a piece has fallen off the world.
constexpr float floorHeight = -50.0f;
// Contacts at this relative speed or more strike sparks.
constexpr float sparkSpeed = 5.0f;

}  // namespace

void DebrisScript::Initialize() {
    Initialize(Random::Int(0, 2) == 0);
}

void DebrisScript::Initialize(bool aHasEffectOverride) {
    Object().SetLayer(Layers::Debris);
    hasEffect = aHasEffectOverride;
    if (!hasEffect) return;
    // Random::Int includes both ends, so this adds 0 to 1.9 seconds: a burning piece lasts 3.0 to
    // 4.9 seconds, a plain one about 3.
    timer += static_cast<float>(Random::Int(0, 19)) * 0.1f;
    SetupEffect();
}

void DebrisScript::SetupEffect() {
    debrisEffect = Pools::GetObjectFromPool("Effects/Misc/", "DebrisEffect_Prefab", true);
    const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>();
    if (renderer) renderer->SetMaterial(Effects::debrisGlowMaterial);
    // Without a renderer the bounds are a mere point at the piece, and the minimum of 0.5 below
    // keeps the effect from shrinking to nothing.
    const Bounds bounds = renderer ? renderer->WorldBounds() : Bounds{Object().Position(), {}};
    if (debrisEffect) {
        TransformExtensions::ResetToParent(debrisEffect, Object());
        if (renderer) SceneObjectExtensions::SetMeshInChildren(debrisEffect, renderer->mesh);
        SceneObjectExtensions::SetSizeInChildren(debrisEffect, std::max(bounds.Size().Length(), 0.5f));
        SceneObjectExtensions::SetEmissionInChildren(debrisEffect, false);
    }
    sparks = Pools::GetObjectFromPool("Effects/Misc/", "DebrisSparks_Prefab", true);
    if (sparks) {
        sparks->SetPosition(bounds.center);
        sparks->SetParent(&Object());
        SceneObjectExtensions::StopInChildren(sparks);
    }
}

void DebrisScript::OnFrame() {
    // Emission waits for the first frame and is switched on once, even while the game is paused,
    // because the pause check comes after it.
    if (hasEffect && !emission) {
        if (debrisEffect) SceneObjectExtensions::SetEmissionInChildren(debrisEffect, true);
        if (sparks) SceneObjectExtensions::PlayInChildren(sparks);
        emission = true;
    }
    if (Game::state.paused) return;
    timer -= Time::Delta();
    if (Object().Position().y < floorHeight || timer < 0.0f) DestroyPiece();
}

void DebrisScript::DestroyPiece() {
    // The effect moves to the effects' holder so that its last particles can outlive the piece;
    // DestroyOnParticlesDone then clears it away.
    if (hasEffect && debrisEffect) {
        debrisEffect->SetParent(Effects::parentObject);
        SceneObjectExtensions::SetEmissionInChildren(debrisEffect, false);
        SceneObjectExtensions::StopInChildren(debrisEffect);
        debrisEffect->GetOrAdd<DestroyOnParticlesDone>();
        debrisEffect = nullptr;
    }
    if (const Handle<DestructibleScript> destructible = Object().Get<DestructibleScript>()) {
        destructible->DestroyDestructible();
    } else {
        Object().Destroy();
    }
}

void DebrisScript::OnContactBegin(const Contact& aContact) {
    if (aContact.relativeVelocity.Length() >= sparkSpeed) Effects::CreateSparks(aContact.point);
}
