/*
 * Plays a pooled effect and its sound where something was hit. One Create looks the entry up by
 * name and hands it to the other, which places the effect, arranges its removal and ties it to the
 * object that was hit. The decal call for explosions does nothing.
 */
#include "combat/effects/Impacts.h"

#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Effects.h"
#include "combat/effects/SoundVariants.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Layers.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"

Handle<SceneObject> Impacts::Create(const std::string& anImpact, const HitData& aHitData, bool aDelete) {
    // Find and not At, so an unknown name just yields no effect.
    const DicEntry* entry = Data::shared.At("Impacts").d().Find(anImpact);
    if (!entry) return nullptr;
    return Create(Utils::ParseDictionaryToClass(entry->d(), ImpactData{}), aHitData, aDelete);
}

Handle<SceneObject> Impacts::Create(const ImpactData& anImpactData, const HitData& aHitData, bool aDelete) {
    if (anImpactData.prefab == "None") return nullptr;
    const Handle<SceneObject> impact =
        Pools::GetObjectFromPool("Effects/Impacts/", anImpactData.prefab + "_Prefab", true);
    if (!impact) return nullptr;
    SceneObjectExtensions::SetLayerRecursively(impact, Layers::Effects);
    // Lifted 0.1 off the surface so that it does not start inside it. The point to look at lies on
    // the same line, so the effect still faces along the normal.
    impact->SetPosition(aHitData.position + aHitData.normal * 0.1f);
    if (anImpactData.lookAt) impact->LookAt(aHitData.position + aHitData.normal * 10.0f);
    if (aDelete) impact->GetOrAdd<DestroyOnParticlesDone>();
    if (anImpactData.sound != "None") {
        Audio::PlaySFX3D(SoundVariants::Pick(anImpactData.sound, true), impact, 1.0f, 0, 0.0f, 100.0f);
    }
    // A hit without an object falls back to the shared parent.
    impact->SetParent(aHitData.gameObject ? aHitData.gameObject.Get() : Effects::parentObject.Get());
    return impact;
}

void Impacts::CreateExplosionDecal(const std::string& /*aDecal*/, Vector3 /*aPosition*/,
                                   Vector3 /*aDirection*/, float /*aScale*/) {}
