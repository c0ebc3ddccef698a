/*
 * Gives breakable objects their health, their physics set-up and their way of dying. Damage counts
 * health down and calls Die at zero, while a vehicle's contact takes another path:
 * KeepVehicleContact accepts and stores it, and DieOfContact goes to Die without looking at
 * health. Die switches the collider off first, and that is how a later contact recognises a death
 * under way.
 */
#include "challenges/destructibles/Breakable.h"

#include "combat/damage/DamageData.h"
#include "combat/effects/Effects.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "foundation/Loader.h"

bool Breakable::Damage(const DamageData& aDamageData) {
    if (data.health == DestructibleData::indestructible || destroyed || taggedForDestruction) return false;
    data.health -= aDamageData.damage;
    // Exactly zero is dead: 30 health less 30 damage breaks the object, less 29 leaves it
    // standing.
    if (data.health > 0.0f) return false;
    // Both flags are set before Die, so a further hit that arrives while it runs is turned away at
    // the top.
    destroyed = true;
    taggedForDestruction = true;
    return Die(aDamageData);
}

bool Breakable::Die(const DamageData& /*aDamageData*/) {
    if (collider) collider->SetEnabled(false);
    switch (data.onDeath) {
        // The object stays in the scene without its collider, and the false tells the caller that
        // it was not removed.
        case DestructibleDeathEffects::None: return false;
        case DestructibleDeathEffects::Explode: Explode(); break;
        case DestructibleDeathEffects::Destroy:
            if (data.debris == "None" || data.debris.empty())
                Log::Error("[Destructibles] {} breaks into pieces but names no debris", Object().Name());
            else
                Effects::CreateDebris(data.debris, Object(), collision ? &*collision : nullptr);
            break;
    }
    DestroyDestructible();
    return true;
}

void Breakable::AddBody() {
    const DestructiblePhysicsData& physics = data.physics;
    rigidBody = Object().GetOrAdd<RigidBody>();
    rigidBody->SetMass(physics.mass);
    rigidBody->useGravity = physics.dynamic;
    rigidBody->SetKinematic(!physics.dynamic);
    // Such a body is held in place by locks on all axes until KeepVehicleContact releases them.
    if (physics.staticDynamic) rigidBody->SetLocks(AxisLocks::all, AxisLocks::all);
    rigidBody->interpolate = physics.dynamic;
}

void Breakable::AddMeshCollider() {
    const DestructiblePhysicsData& physics = data.physics;
    if (physics.colliderType == "BoxCollider") {
        const Handle<BoxCollider> box = Object().Add<BoxCollider>();
        // Without a renderer or mesh the box keeps its default size.
        if (const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>())
            if (renderer->mesh) box->Fit(renderer->mesh->bounds);
        collider = box;
    } else {
        const Handle<MeshCollider> mesh = Object().Add<MeshCollider>();
        if (const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>()) mesh->SetMesh(renderer->mesh);
        // A moving body needs a convex shape, as physics engines do not simulate dynamic bodies
        // with concave meshes.
        mesh->SetConvex(physics.dynamic);
        collider = mesh;
    }
    if (!physics.material.empty()) collider->SetMaterial(Loader::LoadPhysicMaterial(physics.material));
}

bool Breakable::KeepVehicleContact(const Contact& aContact) {
    // A death already under way owns the object until the end of the frame: a second contact must not
    // break it again.
    if (Object().IsDestroyRequested() || destroyed || (collider && !collider->IsEnabled())) return false;
    if (!aContact.colliderObject || aContact.colliderObject->Layer() != Layers::Vehicles) return false;
    // The hit frees the locked body, so it can now be pushed away.
    if (data.physics.staticDynamic && rigidBody) rigidBody->SetLocks(AxisLocks::none, AxisLocks::none);
    collision = aContact;
    return true;
}

void Breakable::DieOfContact() {
    Die(DamageData{});
}
