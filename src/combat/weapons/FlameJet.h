#pragma once

#include "combat/damage/HitData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/LayerMask.h"

// The flames of a flame weapon: a particle effect on the fire point, whose every particle that touches
// something deals the weapon's damage and dies, so that it hurts once.
struct FlameJet {
    // Loads the effect onto the fire point with its emission off.
    void SetUp(SceneObject& aFirePoint);
    void SetEmission(bool aState);
    void Emit();
    // Each live particle tests the path that it covers in this frame along the direction.
    void Burn(SceneObject& aSender, Vector3 aDirection, float aDamage, float aDeltaTime, LayerMask aLayers,
              HitData& aHitData);
    explicit operator bool() const { return flames != nullptr; }

    Handle<SceneObject> flames;
    Handle<ParticleSystem> system;  // the first child's, which does the harm
};
