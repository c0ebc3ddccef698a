/*
 * Places a deployed turret, tracks a target for it, traces its shots and ends its life. OnFrame
 * calls UpdateSpecific of the kind, which works through SearchAndAim and then Aim or Shoot. The
 * end comes in one of two ways: damage uses up the health, or a vehicle rams the turret and a
 * short clock runs out. Both set destroyed before they call Die, which makes the explosion, takes
 * the turret off the list in Turrets and destroys the object.
 */
#include "combat/turrets/TurretScript.h"

#include "combat/effects/Explosions.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/Turrets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float sweepSpeed = 90.0f;  // degrees a second while it has no target
constexpr float ramDamage = 100.0f;

}  // namespace

void TurretScript::Initialize(const TurretData& aTurretData) {
    data = aTurretData;
    const SceneObject* sender = data.sender;
    vehicleScript = sender ? sender->Get<VehicleScript>() : nullptr;
    SceneObject& object = Object();
    object.SetPosition(data.startPosition);
    object.LookAt(data.startPosition + data.direction * 10.0f);
    // LookAt puts the forward axis on data.direction; the quarter turn then brings the up axis
    // there instead.
    object.TurnBy({90.0f, 0.0f, 0.0f});
    data.position = object.Position();
    object.SetLayer(Layers::Turrets);

    rb = object.GetOrAdd<RigidBody>();
    rb->SetMass(500.0f);
    rb->interpolate = true;
    rb->SetContinuousCollision(true);
    meshCollider = object.Add<MeshCollider>();
    const Handle<SceneObject> first = object.Child(0);
    if (const Handle<MeshRenderer> renderer = first ? first->Get<MeshRenderer>() : nullptr) {
        meshCollider->SetMesh(renderer->mesh);
    }
    meshCollider->SetConvex(true);
    meshCollider->SetMaterial(Loader::LoadPhysicMaterial("TurretPhysics_Material"));
    // Comes last, so the kinds find the object placed and its body, collider and vehicleScript set
    // up.
    InitializeSpecific();
}

void TurretScript::OnFrame() {
    if (Game::state.paused) return;
    CountDownAfterCollision();
    deltaTime = Time::Delta();
    UpdateSpecific();
}

void TurretScript::CountDownAfterCollision() {
    if (!taggedForDestruction || destroyed) return;
    data.lifeTimeAfterCollision = std::max(0.0f, data.lifeTimeAfterCollision - deltaTime);
    if (data.lifeTimeAfterCollision > 0.0f) return;
    // No single hit causes this death, so one is put together here, with the vehicle that touched
    // the turret last as its sender.
    DamageData rammed;
    rammed.type = DamageTypes::Vehicle;
    rammed.sender = lastCollidedBy;
    rammed.target = Object();
    rammed.damage = ramDamage;
    rammed.destroyed = true;
    rammed.throughCollision = true;
    destroyed = true;
    Die(rammed);
}

void TurretScript::OnContactBegin(const Contact& aContact) {
    SceneObject* other = aContact.colliderObject;
    if (!other || other->Layer() != Layers::Vehicles) return;
    const Handle<VehicleScript> vehicle = other->GetInParents<VehicleScript>();
    lastCollidedBy = vehicle ? Handle<SceneObject>(vehicle->Object()) : Handle<SceneObject>(other);
    taggedForDestruction = static_cast<bool>(vehicle);
}

bool TurretScript::Damage(const DamageData& aDamageData) {
    // After a ramming, hits no longer count and the clock alone decides. True comes back only for
    // the hit that destroys: from 100, hits of 40 leave 60 and 20, and the third returns true.
    if (data.health == TurretData::indestructible || destroyed || taggedForDestruction) return false;
    data.health -= aDamageData.damage;
    if (data.health > 0.0f) return false;
    destroyed = true;
    taggedForDestruction = true;
    Die(aDamageData);
    return true;
}

bool TurretScript::Die(const DamageData& aDamageData) {
    Explosions::Create("Turret", Object().Position(), Vector3::up, aDamageData.damage);
    DestroyTurret();
    return true;
}

void TurretScript::DestroyTurret() {
    // OnDestroy calls this too; a second run finds the light cleared and the list entry gone, so
    // it changes nothing.
    Leave();
    Object().Destroy();
}

void TurretScript::OnDestroy() {
    Leave();
}

void TurretScript::Leave() {
    if (SceneObject* light = lightFlash) {
        // Children are destroyed along with their parent, so a flash still attached to the turret
        // is released first.
        if (light->Parent() && light->Parent()->IsChildOf(Object())) light->SetParent(nullptr);
    }
    lightFlash = nullptr;
    std::erase_if(Turrets::allTurrets,
                  [this](const Handle<TurretScript>& aTurret) { return !aTurret || aTurret.Get() == this; });
}

SceneObject* TurretScript::Owner() const {
    return vehicleScript ? &vehicleScript->Object() : data.sender.Get();
}

void TurretScript::SearchAndAim(SceneObject& aPart) {
    // Without a deploying vehicle there is never a target, and the turret just sweeps.
    targetVehicleScript = vehicleScript ? Vehicles::GetTargetInRange(data.searchRange, *vehicleScript,
                                                                     Object().Position(), true)
                                        : nullptr;
    if (targetVehicleScript) {
        fire = true;
        const Quaternion aim = Quaternion::Look(targetVehicleScript->data.boundsCenter - aPart.Position());
        // A targetSpeed of 0.1 covers a tenth of the remaining way per frame, so 19 percent after
        // two.
        aPart.SetRotation(Lerp(aPart.Rotation(), aim, data.targetSpeed));
    } else {
        fire = false;
        // A full circle takes four seconds; with no ammunition and no target the turret stands
        // still.
        if (data.ammo > 0) aPart.TurnBy({0.0f, sweepSpeed * deltaTime, 0.0f});
    }
}

void TurretScript::Aim(SceneObject& aFirePoint, Vector3 aDirection) {
    rayCastHit = Physics::RayCast(Ray(aFirePoint.Position(), aDirection), 5000.0f, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    // A miss clears the old hit, or the next projectile would carry the previous target.
    hitData = hitResult ? Projectiles::RayCastHitToHitData(rayCastHit) : HitData{};
}

void TurretScript::Shoot(SceneObject& aFirePoint, Vector3 aDirection) {
    Aim(aFirePoint, aDirection);
    Projectiles::AddProjectile(data.projectile, aFirePoint.Position(), aDirection, hitData,
                               hitData.gameObject, Owner());
}

void TurretScript::Flash(const Handle<SceneObject>& aMuzzleFlash) {
    if (!aMuzzleFlash) return;
    SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
    if (data.lightFlash != "None") lightFlash = Lights::AddLightFlash(data.lightFlash, *aMuzzleFlash);
}
