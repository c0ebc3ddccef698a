/*
 * Turns a named data entry, or a destructible object that blows up, into a pooled particle effect
 * with sound, camera shake and a light flash. Both paths draw the effect from the pools, reseed
 * it, play it and leave its removal to DestroyOnParticlesDone; without an effect object they stop
 * before the rest. The destructible path also scatters debris and deals area damage, sized by the
 * object's rendered bounds. Initialize makes the shared parent if there is none yet and settles
 * whether the burning debris is replaced by hearts.
 */
#include "combat/effects/Explosions.h"

#include "challenges/destructibles/DestructibleData.h"
#include "combat/damage/AreaDamage.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "combat/effects/SoundVariants.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Layers.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float shakeSeconds = 0.4f;
// For destructibles, where the size takes the place of the damage: a size of 4 shakes with 70.
constexpr float shakePerSize = 17.5f;

// One shared seed, so that the systems of one blast match each other.
void Reseed(SceneObject& anObject, int aSeed) {
    // Stopping comes before seeding, and the callers play the systems again afterwards. Inactive
    // children are seeded too, so a system that is switched on later still matches.
    for (const Handle<ParticleSystem>& system :
         anObject.GetAllInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive)) {
        system->Stop();
        system->SetSeed(aSeed);
    }
}

// Reads the entry anew for each blast, so the caller may change its copy. With no reference
// object, Lights places the flash at referencePosition even when the entry's parent flag is set.
LightFlashData ExplosionFlash() {
    const Dictionary& entry = Data::shared.At("LightFlashes").d().At("Explosion").d();
    LightFlashData flash = Utils::ParseDictionaryToClass(entry, LightFlashData{});
    flash.key = "Explosion";
    flash.referenceObject = nullptr;
    return flash;
}

// Half the diagonal of the world bounds: extents of 2, 3 and 6 give 7. Without a renderer it is 0,
// and what the caller derives from it falls to zero or to its floor.
float RenderedExtents(const SceneObject& anObject) {
    const Handle<MeshRenderer> renderer = anObject.Get<MeshRenderer>();
    return renderer ? renderer->WorldBounds().extents.Length() : 0.0f;
}

// Null when the pool yields nothing for the name, so callers must test the result. The pose is set
// after the parent, so the place's pose has the last word.
Handle<SceneObject> PooledAt(const std::string& aFolder, const std::string& aName,
                             const SceneObject& aPlace) {
    const Handle<SceneObject> effect = Pools::GetObjectFromPool(aFolder, aName, true);
    if (!effect) return nullptr;
    effect->SetParent(Effects::parentObject);
    effect->SetPose(aPlace.Position(), aPlace.Rotation());
    return effect;
}

}  // namespace

void Explosions::Initialize() {
    if (!Effects::parentObject) Effects::parentObject = Utils::FindOrCreate("_Effects");
    // Asked once here and not per blast, so passing midnight changes nothing by itself.
    hearts = CheckForValentinesDay();
    initialized = true;
}

void Explosions::Reset() {
    initialized = false;
}

bool Explosions::CheckForValentinesDay() {
    const LocalDateTime today = Time::LocalNow();
    // True on 14 February from 2019 on, by the local clock.
    return today.day == 14 && today.month == 2 && today.year > 2018;
}

Handle<SceneObject> Explosions::Create(const std::string& anExplosion, Vector3 aPosition, Vector3 aDirection,
                                       float aReferenceDamage) {
    // Each name is read once, onto a record of its own, so that what an entry leaves out keeps the defaults.
    const ExplosionData data = Utils::ParseDictionaryToClass(
        Data::shared.At("Explosions").d().At(anExplosion).d(), anExplosion, ExplosionData{});
    if (data.prefab == "None") return nullptr;
    const Handle<SceneObject> explosion =
        Pools::GetObjectFromPool("Effects/Explosions/", data.prefab + "_Prefab", true);
    if (!explosion) return nullptr;

    explosion->SetPosition(aPosition);
    // The effect faces a point 10 units along the direction, so the direction's length hardly
    // matters but it must not be zero.
    explosion->LookAt(aPosition + aDirection * 10.0f);
    explosion->SetLocalScale(Vector3::one * data.scale);
    Reseed(*explosion, Random::Int(1, 1000));
    SceneObjectExtensions::PlayInChildren(explosion);
    explosion->GetOrAdd<DestroyOnParticlesDone>();

    if (data.sound != "None") {
        Audio::PlaySFX3D("General/" + SoundVariants::Pick(data.sound, false), explosion, 1.0f, 0, 10.0f,
                         data.range);
    }
    if (data.decal != "None") Impacts::CreateExplosionDecal(data.decal, aPosition, aDirection, data.size);
    // The entry's shake scales both length and strength: 0.5 with a reference damage of 40 gives
    // 0.2 seconds and a strength of 20.
    if (data.shake > 0.0f) {
        Cameras::AddShake(explosion->Position(), data.shake * shakeSeconds, Vector3::zero,
                          data.shake * aReferenceDamage);
    }

    // A size of 10 with the default range of 15 puts the light 2 units out along the direction and
    // gives it a range of 30. From a range of 100, here a size of about 33.3, the intensity
    // doubles.
    LightFlashData flash = ExplosionFlash();
    flash.referencePosition = aPosition + aDirection * data.size / 5.0f;
    flash.range = data.size / 5.0f * flash.range;
    if (flash.range >= 100.0f) flash.intensity *= 2.0f;
    Lights::AddLightFlash(flash);

    explosion->SetParent(Effects::parentObject);
    return explosion;
}

// Null, with no debris, damage or sound, when the pool has no explosion named after the
// destructible. The object must still be in place, as its pose, bounds and mesh are read
// throughout.
Handle<SceneObject> Explosions::ExplodeDestructible(SceneObject& aReferenceObject,
                                                    const DestructibleData& aDestructibleData) {
    const Handle<SceneObject> explosion = PooledAt(
        "Effects/Explosions/Destructibles/", aDestructibleData.name + "Explosion_Prefab", aReferenceObject);
    if (!explosion) return nullptr;
    const float size = RenderedExtents(aReferenceObject);
    Reseed(*explosion, Random::Int(0, 999));
    SceneObjectExtensions::PlayInChildren(explosion);
    explosion->GetOrAdd<DestroyOnParticlesDone>();

    const Handle<MeshRenderer> renderer = aReferenceObject.Get<MeshRenderer>();
    const Vector3 extents = renderer ? renderer->WorldBounds().extents : Vector3{};
    // Two thirds of the bounding box's volume, rounded down, is the number of pieces: extents of 1
    // on each axis make 8 * 0.6667 = 5.33, so 5 small pieces and 7 of the second kind. Without a
    // renderer the count is 0.
    const double volume = 2.0 * extents.x * 2.0 * extents.y * 2.0 * extents.z * 0.6667;
    const int pieces = static_cast<int>(volume);
    // The debris takes over the object's own mesh, so the bits have its shape. A missing prefab
    // skips that kind of debris alone.
    const auto scatter = [&](const std::string& aName, int aCount) {
        const Handle<SceneObject> debris = PooledAt("Effects/Misc/", aName, aReferenceObject);
        if (!debris) return;
        if (renderer) SceneObjectExtensions::SetMeshInChildren(debris, renderer->mesh);
        SceneObjectExtensions::EmitInChildren(debris, aCount);
        debris->GetOrAdd<DestroyOnParticlesDone>();
    };
    scatter("DebrisSmall_Prefab", pieces);
    scatter(std::string(hearts ? "DebrisHearts" : "DebrisBurning") + "_Prefab",
            static_cast<int>(pieces * 1.5));

    // A size of 4 gives 20 damage with distances of 6 and 12; up to a size of 2 the damage stays
    // at 10. The exploding object itself is the sender.
    AreaDamageData blast;
    blast.sender = aReferenceObject;
    blast.position = explosion->Position();
    blast.minDistance = size * 1.5f;
    blast.maxDistance = size * 3.0f;
    blast.damage = std::max(size * 5.0f, 10.0f);
    AreaDamage::Create(blast);

    // The range has to be final before the position, which lies half a range above the object. A
    // size of 4 with the default range gives 12, which doubles the intensity and puts the light 6
    // units up.
    LightFlashData flash = ExplosionFlash();
    flash.range = size / 5.0f * flash.range;
    if (flash.range >= 10.0f) flash.intensity *= 2.0f;
    flash.referencePosition = aReferenceObject.Position() + Vector3::up * flash.range * 0.5f;
    Lights::AddLightFlash(flash);

    Cameras::AddShake(explosion->Position(), shakeSeconds, Vector3::zero, size * shakePerSize);
    // Exactly 15 is already big, while exactly 5 is still small.
    const char* sound = size >= 15.0f ? "ExplosionBig" : size > 5.0f ? "ExplosionMedium" : "ExplosionSmall";
    Audio::PlaySFX3D(std::string("General/") + sound, explosion, 150.0f);
    return explosion;
}
