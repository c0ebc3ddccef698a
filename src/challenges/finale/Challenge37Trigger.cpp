/*
 * Reports the player's car entering a volume to the finale by name, and then switches the volume
 * off.
 */
#include "challenges/finale/Challenge37Trigger.h"

#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void Challenge37Trigger::OnStart() {
    if (triggerName.empty()) triggerName = Object().Name();
}

void Challenge37Trigger::OnTriggerEnter(Collider& anOther) {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (!car || &anOther.Object() != &car->Object()) return;
    Log::Info("[Challenge37Trigger] Trigger activated: {}", Object().Name());
    if (triggerName.empty()) triggerName = Object().Name();
    if (Challenge37Script::instance) Challenge37Script::instance->Trigger(triggerName);
    // Comes after Trigger(), whose delayed ResetTriggers() can then switch this object on again if
    // the state still wants it.
    Object().SetActive(false);
}
