/*
 * Lets rigid bodies carry the projectiles and turns their contacts into blows one frame later. A
 * contact callback calls Tag, which keeps the object and the point; the next Step finds that note
 * through StrikeTagged and ends in DoDamage. Without a note, some kinds probe ahead or above
 * first, and then the life runs down. A Step must return as soon as a strike is reported, because
 * by then DoDamage has gone on to DestroyProjectile, which hands the object back to the pool.
 */
#include "combat/projectiles/PhysicalProjectiles.h"

#include "combat/damage/IDamageable.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Audio.h"
#include "foundation/Loader.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr float reachAbove = 5.0f;

}  // namespace

bool PhysicalProjectileScript::StrikeTagged() {
    if (!taggedForDestruction) return false;
    DoDamage(collisionPoint, hitObject);
    return true;
}

// Null, the sender itself and whatever has no IDamageable are refused, so a launcher cannot set
// off its own shot by touching it.
bool PhysicalProjectileScript::IsTarget(const SceneObject* anObject) const {
    return anObject && anObject != data.sender.Get() && anObject->Get<IDamageable>();
}

// Overwrites an earlier note without asking. The contact callbacks test taggedForDestruction
// first, and that is what keeps the first target.
void PhysicalProjectileScript::Tag(const Contact& aContact) {
    taggedForDestruction = true;
    hitObject = aContact.object;
    collisionPoint = aContact.point;
}

Handle<RigidBody> PhysicalProjectileScript::AddBody(float aMass) {
    rigidBody = Object().GetOrAdd<RigidBody>();
    rigidBody->SetMass(aMass);
    rigidBody->interpolate = true;
    // A fast body could otherwise jump over a thin wall between two physics steps: at 80 units a
    // second and a step of 0.02 seconds it covers 1.6 units at once.
    rigidBody->SetContinuousCollision(true);
    return rigidBody;
}

void PhysicalProjectileScript::AddHull(const char* aPhysicMaterial) {
    const Handle<MeshCollider> collider = Object().Add<MeshCollider>();
    if (const Handle<MeshRenderer> renderer = Object().GetInChildren<MeshRenderer>()) {
        collider->SetMesh(renderer->mesh);
    }
    // Physics engines generally want a convex hull on a body that moves freely.
    collider->SetConvex(true);
    collider->SetMaterial(Loader::LoadPhysicMaterial(aPhysicMaterial));
}

// Looks up the collider on the object, so it has to run after AddHull; without one, or without a
// sender, it changes nothing.
void PhysicalProjectileScript::IgnoreSender() {
    const Handle<Collider> own = Object().Get<Collider>();
    const SceneObject* sender = data.sender;
    if (!own || !sender) return;
    for (const Handle<Collider>& collider : sender->GetAll<Collider>())
        Physics::IgnoreCollision(*own, *collider);
}

bool PhysicalProjectileScript::StrikeAbove() {
    // Probe refuses the sender, so the launcher can stand over its own trap without setting it
    // off.
    if (!Probe(Vector3::up, reachAbove)) return false;
    DoDamage(rayCastHit.point, hitObject);
    return true;
}

void BarrelScript::InitializeSpecific() {
    AddHull("BarrelPhysics_Material");
    AddBody(120.0f)->SetCenterOfMass(Vector3::zero);
    rigidBody->SetVelocity({static_cast<float>(Random::Int(-15, 14)), 13.0f, 0.0f});
    rigidBody->SetAngularVelocity(Random::InsideUnitSphere() * 20.0f);
    bump = Audio::GetSFX3D("General/Bump", Object(), 1.0f, 0, 0.0f, 30.0f);
}

void BarrelScript::Step() {
    if (StrikeTagged()) return;
    Age();
}

void BarrelScript::OnContactBegin(const Contact& aContact) {
    if (taggedForDestruction) return;
    // Noted for harmless contacts too: if the life runs out later, Explode hangs the explosion on
    // the object touched last.
    hitObject = aContact.object;
    if (aContact.object.Get() == data.sender.Get()) return;
    if (bump) bump->Play();
    if (IsTarget(aContact.object)) Tag(aContact);
}

void GrenadeScript::InitializeSpecific() {
    grenade = Object().Child(0);
    const Handle<SphereCollider> collider = Object().Add<SphereCollider>();
    collider->SetRadius(0.35f);
    collider->SetMaterial(Loader::LoadPhysicMaterial("GrenadePhysics_Material"));
    AddBody(20.0f)->SetCenterOfMass(Vector3::zero);
    // The body may not turn at all, so Step turns the child model along the path instead.
    rigidBody->SetLocks(AxisLocks::none, AxisLocks::all);
    Object().TurnBy({-12.0f, 0.0f, 0.0f});
    rigidBody->SetVelocity(Object().Forward() * 80.0f);
    bump = Audio::GetSFX3D("General/Bump", Object(), 1.0f, 0, 10.0f, 30.0f);
    if (bump) bump->minDistance = 0.0f;
    previousPosition = Object().Position();
}

// Does the work of Age in single steps, so that the model is turned before CountDownLife, which
// may end the grenade.
void GrenadeScript::Step() {
    if (StrikeTagged()) return;
    StartTrail();
    data.position = Object().Position();
    UpdateLifeValues();
    if (grenade)
        grenade->SetRotation(Quaternion::Look((Object().Position() - previousPosition).Normalized()));
    previousPosition = Object().Position();
    CountDownLife();
}

void GrenadeScript::OnContactBegin(const Contact& aContact) {
    if (bump) bump->Play();
    if (taggedForDestruction) return;
    hitObject = aContact.object;
    if (IsTarget(aContact.object)) Tag(aContact);
}

// Replaces the base set-up and attaches no trail. The body and hull are added before the forces,
// which need rigidBody.
void CaltropScript::Initialize(const ProjectileData& aProjectileData) {
    data = aProjectileData;
    SceneObject& object = Object();
    object.SetPosition(data.startPosition);
    data.position = object.Position();
    object.LookAt(data.startPosition + data.direction * 10.0f);
    object.TurnBy({90.0f, 0.0f, 0.0f});
    AddBody(20.0f);
    AddHull("CaltropPhysics_Material");
    IgnoreSender();
    const float lift = 100.0f + static_cast<float>(Random::Int(0, 50));
    // An impulse divided by the mass gives the change in speed: 100 on a mass of 20 throws it up
    // at 5 units a second, 150 at 7.5.
    rigidBody->AddForce({0.0f, lift, 0.0f}, ForceMode::Impulse);
    // The first factor may be negative or zero, so the push goes either way along the nose or is
    // missing altogether.
    const float throwOut = static_cast<float>(Random::Int(-3, 2) * Random::Int(0, 50));
    rigidBody->AddForce(object.Forward() * throwOut, ForceMode::Impulse);
    object.SetLayer(Projectiles::projectileLayer);
    InitializeSpecific();
}

void CaltropScript::Step() {
    if (StrikeTagged() || StrikeAbove() || destroyed) return;
    Age();
}

void CaltropScript::Explode() {
    // A ray going up meets an underside, whose normal points down; negated, it faces the explosion
    // upwards. Unlike in the base, the explosion is not hung on the object hit.
    CreateExplosion(-rayCastHit.normal);
}

void CaltropScript::OnContactBegin(const Contact& aContact) {
    if (!taggedForDestruction && IsTarget(aContact.object)) Tag(aContact);
}

void MineScript::Initialize(const ProjectileData& aProjectileData) {
    data = aProjectileData;
    SceneObject& object = Object();
    object.SetPosition(data.startPosition);
    object.LookAt(data.startPosition + data.direction * 10.0f);
    object.TurnBy({90.0f, 0.0f, 0.0f});
    data.position = object.Position();
    AddBody(20.0f);
    AddHull("CaltropPhysics_Material");
    IgnoreSender();
    object.SetLayer(Projectiles::projectileLayer);
    InitializeSpecific();
}

void MineScript::Step() {
    if (StrikeTagged() || StrikeAbove() || destroyed) return;
    // Skips StartTrail, since Initialize attaches no trail here.
    LifeStep();
}

void MineScript::Explode() {
    CreateExplosion(-rayCastHit.normal);
}

void MineScript::OnContactBegin(const Contact& aContact) {
    if (taggedForDestruction) return;
    hitObject = aContact.object;
    if (IsTarget(aContact.object)) Tag(aContact);
}

void MortarScript::InitializeSpecific() {
    // A collider that the object already has is kept; otherwise a box is fitted to the mesh, or
    // left at its default size when there is no mesh.
    if (!Object().Get<Collider>()) {
        const Handle<BoxCollider> box = Object().Add<BoxCollider>();
        if (const Handle<MeshRenderer> renderer = Object().GetInChildren<MeshRenderer>();
            renderer && renderer->mesh) {
            box->Fit(renderer->mesh->bounds);
        }
    }
    rigidBody = Object().GetOrAdd<RigidBody>();
    rigidBody->SetLocks(AxisLocks::none, AxisLocks::all);
    const Vector3 velocity = Projectiles::CalculateBallisticVelocity(data.endPosition, Object(), 45.0f);
    rigidBody->SetVelocity(velocity);
    // One step back along the launch, so that the first physics step already heads along the arc.
    previousPosition = Object().Position() - velocity * Time::PhysicsStep();
}

// Rotation is locked in the body, so the nose is set from the way covered since the last physics
// step. Without movement the direction is zero and the old rotation stays.
void MortarScript::OnPhysicsStep() {
    const Vector3 position = Object().Position();
    data.direction = (position - previousPosition).Normalized();
    if (data.direction != Vector3::zero) Object().SetRotation(Quaternion::Look(data.direction));
    previousPosition = position;
}

void MortarScript::Step() {
    if (StrikeTagged()) return;
    // Holds the distance of this frame here, not units a second as in the base, so StepLength
    // would multiply by the time twice. At 40 units a second and 0.02 seconds it is 0.8, and the
    // ray is 1.1 long.
    data.speed = rigidBody ? rigidBody->Velocity().Length() * deltaTime : 0.0f;
    if (Probe(Object().Forward(), data.speed + 0.3f)) {
        Object().SetPosition(rayCastHit.point);
        DoDamage(rayCastHit.point, hitObject);
        return;
    }
    Age();
}

void MortarScript::OnContactBegin(const Contact& aContact) {
    if (taggedForDestruction) return;
    // No IsTarget test, so bare ground is enough to set it off.
    Tag(aContact);
}
