/*
 * Turns a scene object into a breakable target and carries it from its first hit to its wreck.
 * Initialize has to run first, because it stores the data, the reference object and the turret
 * link that the other methods read. Damage and Die add their own conditions and then hand on to
 * Breakable, while Explode makes the blast and leaves the debris behind. Contacts with vehicles
 * can kill the target too, if its data says so.
 */
#include "challenges/finale/DestructibleCustomScript.h"

#include "challenges/destructibles/Destructibles.h"
#include "challenges/finale/BossTurretScript.h"
#include "combat/damage/DamageData.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

void DestructibleCustomScript::Initialize(DestructibleData aData) {
    Initialize(std::move(aData), Handle<SceneObject>(&Object()));
}

void DestructibleCustomScript::Initialize(DestructibleData aData, Handle<SceneObject> aReferenceObject) {
    data = std::move(aData);
    referenceObject = aReferenceObject;
    const int layer = Destructibles::layer;
    Object().Walk(SceneObject::Search::IncludeInactive,
                  [&](SceneObject& anObject) { anObject.SetLayer(layer); });
    meshRenderer = Object().Get<MeshRenderer>();
    data.boundsCenter = Vector3{};
    // The authored body and collider stay exactly as they are; only what is missing is added.
    rigidBody = Object().Get<RigidBody>();
    if (!rigidBody) {
        rigidBody = Object().Add<RigidBody>();
        rigidBody->SetMass(data.physics.mass);
        rigidBody->useGravity = data.physics.dynamic;
        // Dynamic data gives a new body gravity and free movement; otherwise it is kinematic and
        // stays where the scene puts it.
        rigidBody->SetKinematic(!data.physics.dynamic);
        rigidBody->interpolate = data.physics.dynamic;
    }
    const Handle<MeshCollider> own = Object().Get<MeshCollider>();
    if (own) {
        collider = own;
    } else {
        const Handle<MeshCollider> mesh = Object().Add<MeshCollider>();
        if (meshRenderer) mesh->SetMesh(meshRenderer->mesh);
        mesh->SetConvex(data.physics.dynamic);
        collider = mesh;
    }
    isBossTurretCore = Object().Name().find("BossTurretCore") != std::string::npos;
    if (isBossTurretCore) {
        // Taken before the core turns in play; Die puts it back before handing on to
        // Breakable::Die.
        bossTurretCoreSourceRotation = Object().Rotation();
        if (const Handle<SceneObject> boss = Scene::Find("BossTurret_Prefab"))
            bossTurretScript = boss->Get<BossTurretScript>();
    }
}

bool DestructibleCustomScript::Damage(const DamageData& aDamageData) {
    // A target without a turret link skips this test. A refused hit returns false and never
    // reaches Breakable.
    if (bossTurretScript && bossTurretScript->state != BossTurretScript::States::Exposed) return false;
    return Breakable::Damage(aDamageData);
}

bool DestructibleCustomScript::Die(const DamageData& aDamageData) {
    if (isBossTurretCore) Object().SetRotation(bossTurretCoreSourceRotation);
    return Breakable::Die(aDamageData);
}

void DestructibleCustomScript::Explode() {
    // An empty reference handle falls back to the target itself, so the blast still has a source.
    SceneObject& reference = referenceObject ? *referenceObject : Object();
    Explosions::ExplodeDestructible(reference, data);
    if (data.debris == "None" || data.debris.empty()) return;
    destroyedObject = Effects::ExplodeDebris(data.debris, Object());
    // The wreck rides on with the finale's moving scenery.
    if (destroyedObject) destroyedObject->SetParent(Object().Parent().Get());
}

void DestructibleCustomScript::DestroyDestructible() {
    Object().Destroy();
}

void DestructibleCustomScript::OnContactBegin(const Contact& aContact) {
    if (!KeepVehicleContact(aContact)) return;
    if (data.onCollision == DestructibleCollisionEffects::Die) DieOfContact();
}
