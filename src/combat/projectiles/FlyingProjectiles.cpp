/*
 * Moves several kinds of flying projectile frame by frame and decides what they do on the way and
 * at a hit. The missiles look along their path before they move; the mine and the cargo rocket fix
 * themselves to what they strike and go off later; the energy ball blasts its surroundings in
 * pulses. InitializeSpecific sets up the state that Step relies on. Probing, moving, ageing and
 * the final damage are left to shared projectile methods, and a set destroyed flag ends a step
 * early where it is tested.
 */
#include "combat/projectiles/FlyingProjectiles.h"

#include <cmath>

#include "challenges/Challenges.h"
#include "combat/damage/Damage.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/EffectComponents.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugLines.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Layers.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

const Dictionary& Tuning(std::string_view anEntry) {
    return Data::shared.At("Projectiles").d().At(anEntry).d();
}

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

constexpr float homingRise = 3.0f;  // units a second at the launch
constexpr float homingRiseEnd = 0.3f;
constexpr float homingLaunch = 0.75f;  // seconds
// Share of the remaining turn taken in one frame: 40 degrees off becomes about 22, then about 12.
constexpr float aimBlend = 0.45f;

}  // namespace

void MissileScript::Step() {
    // The check comes before the move, while the way ahead is still untravelled. The flag also
    // ends the step of a missile that is already spent.
    if (StrikeAhead(Object().Forward()) || destroyed) return;
    MoveBy(Object().Forward() * data.speed * deltaTime);
    FollowGround();
    Age();
}

void StrikerScript::InitializeSpecific() {
    // Spreads the shots: up to 0.2 units sideways, up to 3 degrees of turn and 10 to 20 degrees of
    // pitch. The pitch is negative and Step turns the other way while rotateSpeed is positive, so
    // the path is an arc.
    Object().MoveBy({static_cast<float>(Random::Int(-20, 20)) * 0.01f, 0.0f, 0.0f});
    Object().TurnBy({0.0f, static_cast<float>(Random::Int(-3, 3)), 0.0f});
    Object().TurnBy({-(15.0f + static_cast<float>(Random::Int(-5, 5))), 0.0f, 0.0f});
}

void StrikerScript::Step() {
    if (StrikeAhead(Object().Forward()) || destroyed) return;
    MoveBy(Object().Forward() * data.speed * deltaTime);
    Object().TurnBy({deltaTime * rotateSpeed, 0.0f, 0.0f});
    Age();
}

void FuelAirRPGScript::DoDamage(Vector3 /*aPosition*/, SceneObject* /*aTarget*/) {
    // Position and target are ignored: no damage is dealt here, and the cloud's script receives
    // the sender instead. Explode must come before DestroyProjectile because it reads this
    // object's position and sender.
    destroyed = true;
    Explode();
    DestroyProjectile();
}

void FuelAirRPGScript::Explode() {
    // Without an explosion the projectile still goes, just without a cloud.
    if (data.explosion == "None") return;
    const ExplosionData explosion = Utils::ParseDictionaryToClass(
        Data::shared.At("Explosions").d().At(data.explosion).d(), ExplosionData{});
    const Handle<SceneObject> cloud =
        Pools::GetObjectFromPool("Effects/Explosions/", explosion.prefab + "_Prefab", true);
    if (!cloud) return;
    SceneObjectExtensions::SetLayerRecursively(cloud, Layers::Effects);
    cloud->SetPosition(Object().Position());
    // The cloud stands upright whatever the flight direction was.
    cloud->LookAt(Object().Position() + Vector3::up * 10.0f);
    cloud->GetOrAdd<FuelAirExplosionScript>()->Initialize(data.sender);
    cloud->GetOrAdd<DestroyOnParticlesDone>();
    cloud->SetParent(Effects::parentObject);
}

void RoofTurretStickyMineScript::InitializeSpecific() {
    state = States::Flying;
    explosionDelay = 2.0f;
    // The order of the children matters, though either may be missing. Both start hidden, and
    // Blink later toggles glowOn alone.
    glowOff = Object().Child(0);
    glowOn = Object().Child(1);
    Show(glowOff, false);
    Show(glowOn, false);
    if (glowOn) SceneObjectExtensions::PlayInChildren(glowOn);
}

void RoofTurretStickyMineScript::Step() {
    bool struck = false;
    // Probing one step's length ahead catches what this frame's move would cross. On a hit the
    // mine is put at the point struck and does not move on.
    if (state == States::Flying && Probe(data.direction, StepLength())) {
        Object().SetPosition(rayCastHit.point);
        GetStuck(*hitObject, rayCastHit.normal);
        struck = true;
    }
    if (state == States::Stuck) {
        // If the host has gone, the mine explodes where it is, with no target.
        if (HostGone()) {
            DoDamage(Object().Position(), nullptr);
            return;
        }
        Blink();
    }
    if (state == States::Flying && !struck) MoveBy(data.direction * data.speed * deltaTime);
    Age(state == States::Stuck ? host.Get() : nullptr);
}

void RoofTurretStickyMineScript::GetStuck(SceneObject& aTarget, Vector3 aNormal) {
    Object().SetParent(&aTarget);
    // Faces into the surface, against its normal.
    Object().LookAt(Object().Position() - aNormal * 10.0f);
    // From here on the lifetime is the fuse: whatever was left of the flight is replaced by 2
    // seconds.
    data.lifeTime = explosionDelay;
    state = States::Stuck;
    host = aTarget;
    WatchHost();
    Audio::PlaySFX3D("Weapons/ProjectileClunk", Object(), 50.0f);
}

void RoofTurretStickyMineScript::Blink() {
    // The blinking quickens as the fuse burns. Of 2 seconds, the divisor is 8 above 1.32, then 5,
    // and 2 from 0.66 down. The glow toggles in frames whose remaining milliseconds divide evenly:
    // 1500 does not by 8, 1000 does by 5 and 500 does by 2.
    const int divisor = data.lifeTime <= 0.33f * explosionDelay   ? 2
                        : data.lifeTime <= 0.66f * explosionDelay ? 5
                                                                  : 8;
    const int milliseconds = static_cast<int>(data.lifeTime * 1000.0f);
    if (glowOn && milliseconds % divisor == 0) glowOn->SetActive(!glowOn->IsActiveSelf());
}

void CargoRocketScript::InitializeSpecific() {
    state = States::Flying;
    const Dictionary& tuning = Tuning("CargoRocket");
    burstPower = static_cast<float>(tuning.At("burstPower").i());
    burstDecay = tuning.At("burstDecay").f();
    burstLife = tuning.At("burstLife").f();
    glow = Object().Child(0);
    Show(glow, true);
}

void CargoRocketScript::Step() {
    // On a hit AttachTo changes the state, so the first push below can already happen in the same
    // frame.
    if (state == States::Flying && Probe(data.direction, StepLength())) {
        Object().SetPosition(rayCastHit.point);
        AttachTo(*hitObject, rayCastHit.normal);
    }
    if (destroyed) return;
    if (state == States::Cargo) {
        if (HostGone()) {
            DoDamage(Object().Position(), nullptr);
            return;
        }
        // The rocket faces into the surface, so its up axis lies along it and the push drags the
        // body sideways. Applied at the rocket's position, it can also set the body spinning. The
        // power falls per frame: 100 with a decay of 0.9 gives 100, 90, 81.
        if (targetRb) {
            targetRb->AddForceAt(Object().Up() * burstPower, Object().Position(), ForceMode::Impulse);
            burstPower *= burstDecay;
        }
        // This runs out even on a host without a rigid body, and the host is then the target of
        // the damage.
        burstLife = std::max(burstLife - deltaTime, 0.0f);
        if (burstLife == 0.0f) {
            DoDamage(Object().Position(), host);
            return;
        }
    } else {
        MoveBy(data.direction * data.speed * deltaTime);
    }
    StartTrail();
    data.position = Object().Position();
    UpdateLifeValues();
    // This countdown is for the flight; once attached, burstLife takes over.
    if (state == States::Flying) CountDownLife();
}

void CargoRocketScript::AttachTo(SceneObject& aTargetObject, Vector3 aHitNormal) {
    Object().SetParent(&aTargetObject);
    Object().LookAt(Object().Position() - aHitNormal * 10.0f);
    // Searched upwards, since the part that was hit may lie below the body. It is null when there
    // is none, and then nothing is pushed.
    targetRb = aTargetObject.GetInParents<RigidBody>();
    host = aTargetObject;
    WatchHost();
    Show(glow, false);
    burst = Pools::GetObjectFromPool("Effects/Projectiles/", "CargoRocketBurst_Prefab", true);
    if (burst) {
        // The burst becomes a child of the rocket and takes the place of the hidden glow.
        TransformExtensions::ResetToParent(burst, Object());
        burst->TurnBy({90.0f, 0.0f, 0.0f});
        if (glow) burst->SetLocalPosition(glow->LocalPosition());
    }
    state = States::Cargo;
    Audio::PlaySFX3D("Weapons/CargoRocketBurst", Object(), 50.0f);
}

void CargoRocketScript::DestroyProjectile(bool aDisperseEffect) {
    // The burst is a child of this object, so it goes back to its pool before the projectile is
    // dealt with. Clearing the handle keeps a second call from returning it twice.
    if (burst) Pools::ReturnObjectToPool("CargoRocketBurst_Prefab", burst);
    burst = nullptr;
    ProjectileScript::DestroyProjectile(aDisperseEffect);
}

void EnergyBallScript::InitializeSpecific() {
    energyShock = Object().Child(0);
    // With no delay and a zero counter the first pulse starts growing at once.
    shockDelay = 0.0f;
    shockCounter = 0.0f;
    extraScale = 0.0f;
    const Dictionary& tuning = Tuning("EnergyBall");
    pulseScale = tuning.At("pulseScale").f();
    pulseScaleDrag = tuning.At("pulseScaleDrag").f();
    blastMultiplier = tuning.At("blastMultiplier").f();
}

void EnergyBallScript::Step() {
    // In one pulse the shock grows from nothing to full size in 0.1 seconds, as the counter gains
    // 30 a second up to 3. Then the gap of a third of a second begins, in which it shrinks and
    // blasts.
    constexpr float pulseGap = 1.0f / 3.0f;
    constexpr float pulseLength = 3.0f;
    const float timeScale = Time::Scale();
    shockDelay = std::max(shockDelay - deltaTime, 0.0f);
    if (energyShock) {
        if (shockDelay > 0.0f) {
            // Raising 0.9 to the time scale makes slow motion shrink it more slowly: at a scale of
            // 0.5 a frame keeps about 0.949. At a size of 0.1 the shrinking stops, and the blasts
            // with it.
            const float shrunk = std::max(energyShock->LocalScale().x * std::pow(0.9f, timeScale), 0.1f);
            energyShock->SetLocalScale(Vector3::one * shrunk);
            if (shrunk > 0.1f) BlastRigidBodies();
        } else {
            shockCounter = std::min(shockCounter + deltaTime * 30.0f, pulseLength);
            energyShock->SetLocalScale(Vector3::one * (shockCounter / pulseLength));
            if (shockCounter >= pulseLength) {
                // The pulse also swells the ball itself, which widens the radius of the blasts.
                // pulseScaleDrag then wears this growth down frame by frame.
                extraScale = pulseScale;
                shockCounter = 0.0f;
                shockDelay = pulseGap;
            }
        }
        energyShock->TurnBy({600.0f * deltaTime, 0.0f, 0.0f});
    }
    Object().SetLocalScale(Object().LocalScale() + Vector3::one * extraScale * deltaTime * 30.0f);
    extraScale *= std::pow(pulseScaleDrag, timeScale);
    MoveBy(Object().Forward() * data.speed * deltaTime);
    FollowGround();
    LifeStep();
}

void EnergyBallScript::BlastRigidBodies() {
    const float radius = Object().LocalScale().x;
    const Vector3 centre = Object().Position();
    const SceneObject* sender = data.sender;
    DebugLines::WireSphere(centre, radius, Color::cyan, 3.0f);
    const auto falloff = [&](const Collider& aCollider) {
        // 1 at the centre and 0 from the radius outwards: with a radius of 4, a collider whose
        // centre is 1 away gets 0.75.
        return Clamp01(1.0f - Distance(centre, aCollider.WorldBounds().center) / radius);
    };
    for (const Handle<Collider>& collider : Physics::OverlapSphere(centre, radius)) {
        if (!collider || &collider->Object() == sender) continue;
        // Dealt in each frame that blasts, so it adds up over a pulse; the time scale lowers it in
        // slow motion.
        Damage::Object(data.sender, &collider->Object(), falloff(*collider) * data.damage * Time::Scale());
    }
    // The sphere is searched again after the damage, which may have changed what is there. The
    // body must sit on the collider's own object, and kinematic ones are left out because impulses
    // do not move them.
    for (const Handle<Collider>& collider : Physics::OverlapSphere(centre, radius)) {
        if (!collider || &collider->Object() == sender) continue;
        const Handle<RigidBody> body = collider->Object().Get<RigidBody>();
        if (!body || body->IsKinematic()) continue;
        // With the mass in the impulse, light and heavy bodies gain the same speed at the same
        // distance.
        const float strength = falloff(*collider) * body->Mass() * blastMultiplier;
        const Vector3 direction = (collider->Object().Position() - centre).Normalized();
        body->AddForce(direction * strength, ForceMode::Impulse);
        // The axis is the push turned a quarter about the vertical, at right angles to a level
        // push, so the body tumbles instead of spinning around its line of flight.
        body->AddTorque(Quaternion::AngleAxis(90.0f, Vector3::up) * direction * strength, ForceMode::Impulse);
    }
}

void HomingMissileScript::InitializeSpecific() {
    const SceneObject* sender = data.sender;
    // A sender that is not a vehicle leaves launchSpeed at 0, and the search for targets then has
    // no owner or team to pass over.
    ownerVehicle = sender ? sender->Get<VehicleScript>() : nullptr;
    launchSpeed = ownerVehicle ? ownerVehicle->settings.currentSpeed : 0.0f;
    elapsed = 0.0f;
    searchRange = 25.0f;
    state = States::Launching;
    Show(glow, false);
    Show(trail, false);
}

void HomingMissileScript::Step() {
    if (StrikeAhead(Object().Forward()) || destroyed) return;
    if (state == States::Launching) {
        // Capping the time at 0.75 seconds makes the rise settle: 3.0 at the start, 1.65 halfway
        // and 0.3 at the end.
        elapsed = std::min(elapsed + deltaTime, homingLaunch);
        const float upSpeed = homingRise + (homingRiseEnd - homingRise) * elapsed / homingLaunch;
        Object().MoveBy({0.0f, upSpeed * deltaTime, launchSpeed * deltaTime});
        // Compared with a tolerance, as the sum may miss 0.3 by a rounding error. The glow, trail
        // and sound wait for this moment.
        if (std::abs(upSpeed - homingRiseEnd) <= std::max(1e-6f * homingRiseEnd, 8.0f * 1.1754944e-38f)) {
            Show(glow, true);
            Show(trail, true);
            StartTrail();
            if (trail) Audio::PlaySFX3D("Weapons/HomingMissilesLaunch", trail, 1.0f, 0, 15.0f, 75.0f);
            state = States::Flying;
        }
    } else {
        MoveBy(Object().Forward() * data.speed * deltaTime);
        if (const Handle<VehicleScript> target = GetTargetVehicle()) {
            // Aims at the middle of the target's bounds, not at its origin. While there is a
            // target the missile does not follow the ground, so the aim sets its height.
            const Quaternion aim = Quaternion::Look(target->data.boundsCenter - Object().Position());
            Object().SetRotation(Lerp(Object().Rotation(), aim, aimBlend));
        } else {
            FollowGround();
        }
    }
    LifeStep();
}

Handle<VehicleScript> HomingMissileScript::GetTargetVehicle() const {
    const bool teams = Challenges::currentChallengeData.challengeType == Challenges::Types::Team;
    const Vector3 position = Object().Position();
    // The first vehicle in the list that fits is taken, not the nearest, and Step asks anew each
    // frame in flight. Team mates are passed over in team challenges alone.
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) {
        if (!vehicle || vehicle.Get() == ownerVehicle.Get()) continue;
        if (vehicle->Destroyed() || vehicle->TaggedForDestruction()) continue;
        if (teams && ownerVehicle && vehicle->data.team == ownerVehicle->data.team) continue;
        const Vector3 where = vehicle->Object().Position();
        // Within 25 units and in front: in the missile's own space a positive z lies ahead.
        if (Distance(where, position) < searchRange && Object().InverseTransformPoint(where).z > 0.0f) {
            return vehicle;
        }
    }
    return nullptr;
}
