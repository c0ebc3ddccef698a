/*
 * Takes a component through its life. Reconcile compares its flags with the object's activity and
 * runs the hooks that are due; Teardown sets the dying flag and uses the same method to disable
 * it. Destroy only queues the component, while DestroyNow tears it down and takes it off the
 * object at once.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"

const char* Component::ClassName() const {
    return TypeName(typeid(*this)).c_str();
}

void Component::SetEnabled(bool anEnabled) {
    if (enabled == anEnabled) return;
    enabled = anEnabled;
    if (object) Reconcile();
}

void Component::Destroy() {
    World::Get().componentsToDestroy.emplace_back(this);
}

void Component::DestroyNow() {
    if (dying) return;
    Teardown();
    if (!IsAlive()) return;  // a hook destroyed the whole object
    Expire();
    auto& siblings = object->components;
    const auto owner = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Ownership moves to the graveyard instead of ending here, since one of the component's own
    // methods may still be running.
    World::Get().graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Component::WatchPose() {
    watchesPose = true;
    object->hasPoseWatcher = true;
}

void Component::Reconcile() {
    if (!dying && !created && object->active) {
        // Set before the hook, so that a SetEnabled inside OnCreate, which comes back here, does
        // not create twice.
        created = true;
        RunHook(&Component::OnCreate);
    }
    // Worked out after OnCreate, which may have changed any of these.
    const bool shouldRun = !dying && created && enabled && object->active;
    if (running == shouldRun) return;
    running = shouldRun;
    Schedule(running);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Teardown() {
    if (dying) return;
    dying = true;
    EndTimedWork(true);
    // With the dying flag set this can only disable: a component that was never created gets no
    // late OnCreate.
    Reconcile();
    if (created) RunHook(&Component::OnDestroy);
}

void Component::RunHook(void (Component::*aHook)()) {
    Guarded(*this, [&] { (this->*aHook)(); });
}
