/*
 * Turns one scene object into breakable scenery and follows it to its end. Initialize fills the
 * inherited data, dresses the surface, adds body and collider and enters the object in the list
 * kept by Destructibles. After that, frames keep the aim point current, and a vehicle's contact
 * may start a delayed or a direct death. Explode hands the object's motion to the blast, and
 * DestroyDestructible takes it off the list.
 */
#include "challenges/destructibles/DestructibleScript.h"
#include "engine/base/Enums.h"

#include "challenges/destructibles/Destructibles.h"
#include "combat/effects/DebrisScript.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/LayerMask.h"
#include "foundation/Utils.h"
#include "foundation/extensions/SceneObjectExtensions.h"

// The renderer is fetched before the material and the bounds that need it, and registration comes
// last, so the queries meet a finished object. Destructibles::Initialize must have run, since it
// sets layer and parentObject.
void DestructibleScript::Initialize(DestructibleData aData) {
    data = std::move(aData);
    const int layer = Destructibles::layer;
    Object().Walk(SceneObject::Search::IncludeInactive,
                  [&](SceneObject& anObject) { anObject.SetLayer(layer); });
    meshRenderer = Object().Get<MeshRenderer>();
    ApplySurfaceMaterial();
    if (meshRenderer) data.boundsCenter = meshRenderer->WorldBounds().center;
    AddBody();
    AddCollider();
    Object().SetParent(Destructibles::parentObject);
    Destructibles::Register(*this);
}

void DestructibleScript::ApplySurfaceMaterial() {
    if (!meshRenderer || data.type == DestructibleTypes::Default) return;
    const Asset<Material> shared = Destructibles::GetMaterial(data.type);
    if (!shared) return;
    // Each object its own copy, tinted by the baked light where it stands.
    const Asset<Material> own = MakeAsset<Material>(*shared);
    own->name = Object().Name() + EnumName(data.type) + "_Material (Instance)";
    own->color = Destructibles::GetLightmapColor(Object().Position() + Vector3::up * 5.0f, shared->color);
    meshRenderer->SetMaterial(own);
}

void DestructibleScript::AddCollider() {
    AddMeshCollider();
}

void DestructibleScript::DestroyDestructible() {
    Destructibles::DeRegister(*this);
    SceneObjectExtensions::Destroy(&Object());
}

void DestructibleScript::OnFrame() {
    // Bounds are read again only while the body can be moving; asleep or kinematic, it keeps the
    // last centre.
    if (meshRenderer && rigidBody && !rigidBody->IsSleeping() && !rigidBody->IsKinematic())
        data.boundsCenter = meshRenderer->WorldBounds().center;
}

void DestructibleScript::OnContactBegin(const Contact& aContact) {
    if (!KeepVehicleContact(aContact)) return;
    switch (data.onCollision) {
        case DestructibleCollisionEffects::DelayedDie:
            // The added DebrisScript marks that the delayed death has begun, so a second touch
            // does not start another.
            if (!Object().Get<DebrisScript>()) {
                Object().SetLayer(LayerNamed("Debris"));
                Object().Add<DebrisScript>()->Initialize(false);
            }
            break;
        case DestructibleCollisionEffects::Die: DieOfContact(); break;
        default: break;
    }
}

void DestructibleScript::Explode() {
    const Handle<SceneObject> explosion = Explosions::ExplodeDestructible(Object(), data);
    // The blast's body takes over both velocities, so it moves on as the object did.
    if (explosion && rigidBody) {
        if (const Handle<RigidBody> body = explosion->Get<RigidBody>()) {
            body->SetVelocity(rigidBody->Velocity());
            body->SetAngularVelocity(rigidBody->AngularVelocity());
        }
    }
    if (data.debris != "None" && !data.debris.empty()) Effects::ExplodeDebris(data.debris, Object());
}
