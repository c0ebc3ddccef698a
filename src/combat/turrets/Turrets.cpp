/*
 * Builds turrets from their data entries and keeps them in one list, so that they can be switched
 * together. AddTurret parses an entry, lets TurretData::Initialize convert it, and puts the
 * entry's script on a pooled object. Initialize supplies the parent that new turrets go under;
 * Reset destroys it and empties the list.
 */
#include "combat/turrets/Turrets.h"

#include "combat/turrets/TurretScript.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/Data.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"

void TurretData::Initialize() {
    sourceHealth = health;
    // The entry's charge becomes the full level, 15 giving 0.5, while the current charge starts
    // empty. Running this twice on the same data would lose that level and divide rof again.
    sourceCharge = charge / 30.0f;
    charge = 0.0f;
    sourceAmmo = ammo;
    rof = sourceRof = rof / 30.0f;
    sourceLifeTime = lifeTime;
}

void Turrets::Initialize() {
    allTurrets.clear();
    parentObject = Utils::FindOrCreate("_Turrets");
    initialized = true;
}

void Turrets::Reset() {
    if (!initialized) return;
    allTurrets.clear();
    if (parentObject) parentObject->Destroy();
    parentObject = nullptr;
    initialized = false;
}

Handle<TurretScript> Turrets::AddTurret(const std::string& aType, Vector3 aPosition, Vector3 aDirection,
                                        const HitData& aHitData, SceneObject* aTarget, SceneObject* aSender) {
    const DicEntry* entry = Data::shared.At("Turrets").d().Find(aType);
    if (!entry) return nullptr;
    TurretData data = Utils::ParseDictionaryToClass(entry->d(), TurretData{});
    data.Initialize();
    data.startPosition = aPosition;
    data.endPosition = aHitData.result ? aHitData.position : aPosition;
    data.direction = aDirection;
    data.target = aTarget ? aTarget : aHitData.gameObject.Get();
    data.sender = aSender;

    const Handle<SceneObject> object = Pools::GetObjectFromPool("Turrets/", data.prefab + "_Prefab", true);
    if (!object) return nullptr;
    // With "None" the key names the class: "LaserTurret" would give "LaserTurretScript".
    const ComponentClass* type = Utils::GetType((data.script != "None" ? data.script : aType) + "Script");
    const Handle<TurretScript> turret = type ? type->AddTo(*object).As<TurretScript>() : nullptr;
    if (!turret) {
        object->Destroy();
        return nullptr;
    }
    turret->Initialize(data);
    object->SetParent(parentObject);
    allTurrets.push_back(turret);
    return turret;
}

void Turrets::SetActive(bool aState) {
    // Walks a copy, so a turret that changes the list meanwhile cannot upset the loop.
    for (const Handle<TurretScript>& turret : std::vector(allTurrets)) {
        if (turret) turret->SetActive(aState);
    }
}
