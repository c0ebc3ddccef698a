/*
 * Takes the material from a Breakable first, then from a vehicle; an object with neither leaves
 * destructibleType as it was.
 */
#include "combat/damage/HitData.h"

#include "challenges/destructibles/Breakable.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/VehicleScript.h"

void HitData::EvaluateDestructible() {
    SceneObject* object = gameObject;
    if (!object) return;
    if (const Handle<Breakable> breakable = object->Get<Breakable>()) {
        destructibleType = breakable->data.type;
    } else if (object->Get<VehicleScript>()) {
        destructibleType = DestructibleTypes::Metal;
    }
}
