/*
 * Runs a projectile from launch to its return to the pool. Initialize copies the launch data,
 * places the object, attaches a trail and leaves the rest to InitializeSpecific; then OnFrame
 * calls Step, which looks ahead, moves and ages. A hit and the end of the life both lead to
 * DoDamage, which deals the damage, shows the explosion and calls DestroyProjectile. Two flags
 * guard the end: destroyed stops further steps, and returned keeps the object from being handed
 * back twice. A projectile hung on a host is moved back to the common parent when that host goes.
 */
#include "combat/projectiles/ProjectileScript.h"

#include <algorithm>

#include "combat/damage/AreaDamage.h"
#include "combat/damage/Damage.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/DestroyOnTrailRendererDone.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"

namespace {

// A ray is this much longer than a frame's travel, so that nothing thin slips between two frames.
constexpr float rayMargin = 0.1f;
// Ground farther down than this is not found, and FollowGround then leaves the rotation alone.
constexpr float groundRayLength = 100.0f;

}  // namespace

void ProjectileScript::Initialize(const ProjectileData& aProjectileData) {
    data = aProjectileData;
    SceneObject& object = Object();
    object.SetPosition(data.startPosition);
    // The position must be set first, as the object looks from there; the factor 10 only puts the
    // point well ahead and does not change the heading.
    object.LookAt(data.startPosition + data.direction * 10.0f);
    data.position = object.Position();
    object.SetLayer(Projectiles::projectileLayer);
    AttachTrail();
    InitializeSpecific();
}

void ProjectileScript::AttachTrail() {
    if (data.trail == "None") return;
    trail = Pools::GetObjectFromPool("Effects/Projectiles/", data.trail + "_Prefab", true);
    if (!trail) return;
    glow = Utils::FindChildByNameContains(Object(), "Glow");
    TransformExtensions::ResetToParent(trail, glow ? glow : Handle<SceneObject>(Object()));
    if (trail->GetInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive)) {
        trailType = TrailType::Particles;
        // Silent until StartTrail, so that nothing is emitted while the projectile is still being
        // set up.
        SceneObjectExtensions::SetEmissionInChildren(trail, false);
    } else {
        trailType = trail->GetInChildren<TrailRenderer>(SceneObject::Search::IncludeInactive)
                        ? TrailType::TrailRenderer
                        : TrailType::Unknown;
        SceneObjectExtensions::ResetTrailInChildren(trail);
    }
    trailAvailable = true;
}

void ProjectileScript::OnFrame() {
    if (Game::state.paused) return;
    // Kept for the whole frame, since StepLength and CountDownLife read it too. While the game is
    // paused neither movement nor life goes on.
    deltaTime = Time::Delta();
    Step();
}

void ProjectileScript::Step() {
    // The ray covers the way that MoveBy is about to take, so it has to come first. After a strike
    // the object may be back in the pool and must not be moved.
    if (StrikeAhead(data.direction) || destroyed) return;
    MoveBy(data.direction * data.speed * deltaTime);
    Age();
}

// At 50 units a second and a frame of 0.02 seconds the ray is 1.0 + 0.1 = 1.1 units long.
float ProjectileScript::StepLength() const {
    return data.speed * deltaTime + rayMargin;
}

bool ProjectileScript::Probe(Vector3 aDirection, float aLength) {
    rayCastHit = Physics::RayCast(Ray(Object().Position(), aDirection), aLength, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    if (!hitResult) return false;
    hitObject = rayCastHit.object;
    // A hit on the sender counts as no strike, although hitResult is true and hitObject now names
    // the sender. After a miss hitObject keeps its earlier value.
    return rayCastHit.object.Get() != data.sender.Get();
}

bool ProjectileScript::StrikeAhead(Vector3 aDirection) {
    if (!Probe(aDirection, StepLength())) return false;
    // CreateExplosion starts from the object's position, so the object is put on the surface
    // before the damage is dealt.
    Object().SetPosition(rayCastHit.point);
    DoDamage(rayCastHit.point, hitObject);
    return true;
}

// Shares rayCastHit with Probe, so until the next probe Explode would see the normal of the
// ground.
void ProjectileScript::FollowGround() {
    rayCastHit =
        Physics::RayCast(Ray(Object().Position(), Vector3::down), groundRayLength, MaskOf(Layers::Default));
    hitResult = static_cast<bool>(rayCastHit);
    if (!hitResult) return;
    const Vector3 normal = rayCastHit.normal;
    const Vector3 forward = Object().Forward();
    // Taking away the part of the nose along the normal leaves it parallel to the slope. With
    // forward (0, 0, 1) and normal (0, 0.8, -0.6) the dot product is -0.6 and the rest is (0,
    // 0.48, 0.64), which climbs.
    Object().SetRotation(Quaternion::Look(forward - normal * Dot(forward, normal), normal));
}

void ProjectileScript::MoveBy(Vector3 aWorldOffset) {
    Object().SetPosition(Object().Position() + aWorldOffset);
}

void ProjectileScript::Age(SceneObject* aTarget) {
    StartTrail();
    LifeStep(aTarget);
}

// A target given here takes the direct damage if the life ends in this frame; without one only the
// area damage remains.
void ProjectileScript::LifeStep(SceneObject* aTarget) {
    data.position = Object().Position();
    UpdateLifeValues();
    CountDownLife(aTarget);
}

void ProjectileScript::StartTrail() {
    // Works once for an attached trail. A projectile that strikes in its first Step returns before
    // Age and so shows no trail.
    if (!trailAvailable || trailActive || !trail) return;
    trailActive = true;
    SceneObjectExtensions::SetEmissionInChildren(trail, true);
}

// Runs before the countdown, so the first frame has full strength. With 1.5 of 3 seconds left both
// the percentage and the strength are halved; data.damage is untouched.
void ProjectileScript::UpdateLifeValues() {
    data.lifePercentage = data.lifeTime / data.sourceLifeTime;
    data.strength = data.sourceStrength * data.lifePercentage;
}

void ProjectileScript::CountDownLife(SceneObject* aTarget) {
    // The exact comparison holds because an endless life is not counted down, and a finite one
    // ends on reaching zero or less.
    if (data.lifeTime == ProjectileData::endless) return;
    data.lifeTime -= deltaTime;
    if (data.lifeTime <= 0.0f) DoDamage(Object().Position(), aTarget);
}

void ProjectileScript::DoDamage(Vector3 aPosition, SceneObject* aTarget) {
    // The order matters: the explosion still needs the position and the object hit, so the return
    // to the pool comes last.
    destroyed = true;
    DealDamage(aPosition, aTarget);
    if (data.explosion != "None") Explode();
    DestroyProjectile();
}

void ProjectileScript::DealDamage(Vector3 aPosition, SceneObject* aTarget) {
    if (aTarget) Damage::Object(data.sender, aTarget, data.damage);
    if (data.areaDamage != "None") AreaDamage::Create(aPosition, data.sender, data.areaDamage, aTarget);
}

void ProjectileScript::Explode() {
    const Handle<SceneObject> explosion = CreateExplosion(rayCastHit.normal);
    SceneObject* hit = hitObject;
    // Hung on the object hit, the explosion moves along with it; under an inactive one it would
    // not be seen.
    if (explosion && hit && hit != &Object() && hit->IsActiveSelf()) explosion->SetParent(hit);
}

Handle<SceneObject> ProjectileScript::CreateExplosion(Vector3 aFacing) {
    return Explosions::Create(data.explosion, Object().Position() + rayCastHit.normal * 0.1f, aFacing,
                              data.damage);
}

void ProjectileScript::LoopTrail() {
    if (trailType == TrailType::Particles && trail) SceneObjectExtensions::SetLoopInChildren(trail, true);
}

void ProjectileScript::DestroyProjectile(bool /*aDisperseEffect*/) {
    // A second call, for instance after OnDestroy, does nothing.
    if (returned) return;
    returned = true;
    destroyed = true;
    std::erase_if(Projectiles::allProjectiles,
                  [this](const Handle<ProjectileScript>& aLive) { return !aLive || aLive.Get() == this; });
    // The trail has to leave before the object goes into the pool, or it would go along as its
    // child.
    ReleaseTrail();
    Pools::ReturnObjectToPool(data.prefab + "_Prefab", Object());
}

void ProjectileScript::ReleaseTrail() {
    if (!trailAvailable || !trail) return;
    trailAvailable = false;
    trail->SetParent(Effects::parentObject);
    if (trailType == TrailType::Particles) {
        // What hangs in the air fades where it is; nothing more comes, however long the run would last.
        SceneObjectExtensions::SetEmissionInChildren(trail, false);
        SceneObjectExtensions::StopInChildren(trail);
        trail->GetOrAdd<DestroyOnParticlesDone>();
    } else {
        // The drawn line stays behind under the effects parent, and this component looks after its
        // end.
        trail->GetOrAdd<DestroyOnTrailRendererDone>();
    }
    trail = nullptr;
}

void ProjectileScript::WatchHost() {
    // The projectile is passed as an argument because the lambda is a temporary: captures would be
    // gone when the routine resumes, while parameters live in its frame. The loop outlasts a lost
    // host and ends once returned is set.
    StartRoutine(
        [](ProjectileScript& aSelf) -> Routine {
            while (!aSelf.returned) {
                co_await EndOfFrame();
                SceneObject* watched = aSelf.host;
                if (!watched || aSelf.returned) continue;
                if (watched->IsDestroyRequested() || !watched->IsActive()) {
                    aSelf.Object().SetParent(Projectiles::parentObject);
                    aSelf.host = nullptr;
                }
            }
        }(*this),
        "WatchHost");
}

// A host that dies is hidden at once, and would take the projectile along into the dark.
void ProjectileScript::OnDisable() {
    SceneObject* watched = host;
    // An active host means that something else caused the disabling, and without the common parent
    // there is nowhere to move to.
    if (returned || !watched || watched->IsActive() || !Projectiles::parentObject) return;
    host = nullptr;
    Object().SetParent(Projectiles::parentObject);
}

// Also true when no host was set, or when the projectile no longer hangs below it.
bool ProjectileScript::HostGone() const {
    const SceneObject* watched = host;
    return !watched || watched->IsDestroyRequested() || !watched->IsActive() || !Object().IsChildOf(*watched);
}

void ProjectileScript::OnDestroy() {
    // Destroyed with its holder at the end of a track, or with an object it was hung on.
    if (returned) return;
    // Does what DestroyProjectile does except for the pool, which must not receive an object that
    // is being destroyed.
    returned = true;
    std::erase_if(Projectiles::allProjectiles,
                  [this](const Handle<ProjectileScript>& aLive) { return !aLive || aLive.Get() == this; });
    ReleaseTrail();
}
