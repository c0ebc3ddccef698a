/*
 * Keeps a list of burning wheels with a pooled flame on each, and one countdown shared by them
 * all. `Initialize` adds the first wheel and `AddObject` each further one, while `OnFrame` runs
 * the countdown and deals the damage. When the time is up, `Deactivate` lets go of the flames and
 * removes the component.
 */
#include "vehicles/effects/CarOnFireScript.h"

#include <algorithm>

#include "combat/damage/Damage.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Effects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Game.h"
#include "foundation/Pools.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "vehicles/VehicleScript.h"

void CarOnFireScript::Initialize(VehicleScript& aVehicleScript, VehicleScript* aSenderVehicleScript,
                                 SceneObject& anObject) {
    vehicleScript = &aVehicleScript;
    senderVehicleScript = aSenderVehicleScript;
    objectsOnFire.clear();
    fireObjects.clear();
    AddObject(anObject);
    duration = sourceDuration = 2.0f;
}

void CarOnFireScript::AddObject(SceneObject& anObject) {
    // The time is renewed before the search for duplicates, so a wheel that already burns still
    // prolongs the fire without getting a second flame.
    duration = sourceDuration;
    const Handle<SceneObject> wheel = &anObject;
    if (std::find(objectsOnFire.begin(), objectsOnFire.end(), wheel) != objectsOnFire.end()) return;
    objectsOnFire.push_back(wheel);

    const Handle<SceneObject> fire = Pools::GetObjectFromPool("Effects/Car/", "CarWheelFire_Prefab", true);
    if (fire) {
        TransformExtensions::ResetToParent(fire, wheel);
        fireObjects.push_back(fire);
        SceneObjectExtensions::SetEmissionInChildren(fire, true);
    }
    // The flames wrap the whole wheel, however big it is.
    const Handle<MeshRenderer> rim = anObject.Get<MeshRenderer>();
    if (!rim) return;
    // This is half the diagonal of the wheel's bounding box: extents of 0.15, 0.35 and 0.35 give
    // about 0.52.
    const float radius = rim->WorldBounds().extents.Length();
    for (const Handle<ParticleSystem>& flames : anObject.GetAllInChildren<ParticleSystem>()) {
        flames->shape.radius = radius;
    }
}

void CarOnFireScript::OnFrame() {
    if (Game::state.paused) return;
    deltaTime = Time::Delta();
    duration = std::max(duration - deltaTime, 0.0f);
    if (duration == 0.0f) {
        Deactivate();
        return;
    }
    if (!vehicleScript) return;
    SceneObject* sender = senderVehicleScript ? &senderVehicleScript->Object() : nullptr;
    // Scaling by the frame time makes the damage independent of the frame rate: an undisturbed
    // burn of two seconds at 18 a second comes to just under 36, because the last frame returns
    // before this line.
    Damage::Object(sender, &vehicleScript->Object(), deltaTime * damage);
}

void CarOnFireScript::Deactivate() {
    for (const Handle<SceneObject>& fire : fireObjects) {
        if (!fire) continue;
        SceneObjectExtensions::SetEmissionInChildren(fire, false);
        // The flames must leave the wheel before this component goes, and they keep their world
        // pose so that they fade where they were.
        fire->SetParent(Effects::parentObject.Get(), SceneObject::Keep::WorldPose);
        fire->GetOrAdd<DestroyOnParticlesDone>();
    }
    fireObjects.clear();
    objectsOnFire.clear();
    Destroy();
}
