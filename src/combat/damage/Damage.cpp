/*
 * Builds the record of a hit, hands it to the target's IDamageable and returns it with `destroyed`
 * filled in.
 */
#include "combat/damage/Damage.h"

#include "combat/damage/IDamageable.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"

DamageData Damage::Object(SceneObject* aSender, SceneObject* aTarget, float aDamage) {
    DamageData damageData;
    if (!aSender || !aTarget) return damageData;
    damageData.sender = aSender;
    damageData.target = aTarget;
    damageData.damage = aDamage;
    // The sender's own object must carry the VehicleScript to count as a vehicle.
    damageData.type = aSender->Get<VehicleScript>() ? Types::Vehicle : Types::Unknown;
    return Object(damageData);
}

DamageData Damage::Object(DamageData aDamageData) {
    SceneObject* target = aDamageData.target;
    const Handle<IDamageable> damageable = target ? target->Get<IDamageable>() : nullptr;
    if (!damageable) return {};
    // A missing sender is only logged here; the hit is still delivered.
    if (!aDamageData.sender) Log::Error("NO SENDER");
    aDamageData.destroyed = damageable->Damage(aDamageData);
    return aDamageData;
}
