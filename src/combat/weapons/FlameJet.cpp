/*
 * Loads a flame effect onto a fire point and turns its particles into damage. SetUp must come
 * first: until it has loaded the effect, the other methods do nothing. Emit adds particles, and
 * Burn, run once a frame, casts a short ray from each live one.
 */
#include "combat/weapons/FlameJet.h"

#include "combat/damage/Damage.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/physics/Physics.h"
#include "foundation/Extensions.h"
#include "foundation/Loader.h"

void FlameJet::SetUp(SceneObject& aFirePoint) {
    flames = Loader::LoadSceneObject("Effects/Projectiles/FlameThrowerFlames_Prefab");
    if (!flames) return;
    TransformExtensions::ResetToParent(flames, aFirePoint);
    SceneObjectExtensions::SetEmissionInChildren(flames, false);
    const Handle<SceneObject> first = flames->Child(0);
    system = first ? first->Get<ParticleSystem>() : nullptr;
}

void FlameJet::SetEmission(bool aState) {
    if (flames) SceneObjectExtensions::SetEmissionInChildren(flames, aState);
}

void FlameJet::Emit() {
    if (flames) SceneObjectExtensions::EmitInChildren(flames, 1);
}

void FlameJet::Burn(SceneObject& aSender, Vector3 aDirection, float aDamage, float aDeltaTime,
                    LayerMask aLayers, HitData& aHitData) {
    if (!system) return;
    const bool local = system->space == ParticleSystem::Space::Local;
    for (Particle& particle : system->Particles()) {
        if (particle.remainingLifetime <= 0.0f) continue;
        // The ray needs a world position, so particles simulated in local space are converted
        // first.
        const Vector3 position =
            local ? system->Object().TransformPoint(particle.position) : particle.position;
        // The step of this frame plus a small margin: a speed of 20 over 0.016 s gives 0.42.
        const float length = particle.velocity.Length() * aDeltaTime + 0.1f;
        const RayHit hit = Physics::RayCast(Ray(position, aDirection), length, aLayers);
        if (!hit) continue;
        Damage::Object(&aSender, hit.object, aDamage);
        aHitData = Projectiles::RayCastHitToHitData(hit);
        // A negative lifetime makes the next Burn skip this particle.
        particle.remainingLifetime = -1.0f;
    }
}
