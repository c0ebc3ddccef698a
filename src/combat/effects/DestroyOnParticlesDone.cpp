/*
 * Checks each frame the systems gathered at creation; one that is still alive ends the check, so
 * an object without systems goes back on its first frame.
 */
#include "combat/effects/DestroyOnParticlesDone.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/Pools.h"

void DestroyOnParticlesDone::OnCreate() {
    systems = Object().GetAllInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive);
    for (const Handle<ParticleSystem>& system : systems) system->loop = false;
}

void DestroyOnParticlesDone::OnFrame() {
    for (const Handle<ParticleSystem>& system : systems) {
        if (system && system->IsAlive()) return;
        if (system) system->Clear();
    }
    Pools::ReturnObjectToPool(Object().Name(), Object());
}
