/*
 * Runs the boss turret's fight as a chain of coroutines. Activate starts AwakeSequence, which
 * repeats AttackSequence, which in turn repeats Phase1Sequence with its miniguns, rockets, laser
 * and exposed core. SetState is the link between them: it starts the animation and sets the state
 * by which OnLateFrame chooses the part to aim at the car. The routines fire along the directions
 * that this aiming leaves behind, and the laser also relies on the frame time stored by OnFrame.
 * DeActivate stops the routines and puts the turret back to sleep.
 */
#include "challenges/finale/BossTurretScript.h"

#include <cmath>

#include "combat/damage/Damage.h"
#include "combat/damage/HitData.h"
#include "combat/effects/Lights.h"
#include "combat/effects/Rotator.h"
#include "combat/projectiles/ProjectileScript.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr const char* minigunBase = "BossTurretBody/BossTurretMinigunBase";

// A standing car has no direction of travel; the zero vector then removes the lead from a rocket's
// aim instead of dividing by almost nothing.
Vector3 NormalizedOrZero(Vector3 aVector) {
    return aVector.Length() < 0.00001f ? Vector3{} : aVector.Normalized();
}

Vector3 Uniform(float aScale) {
    return {aScale, aScale, aScale};
}

}  // namespace

void BossTurretScript::OnEnable() {
    Log::Info("[BossTurretScript] Initialize().");
    Initialize();
}

// The effect becomes a child of the point, so it follows the gun without further code. A missing
// point or resource gives an empty handle, which the callers have to test.
Handle<SceneObject> BossTurretScript::AttachEffect(const char* aResource, const Handle<SceneObject>& aPoint,
                                                   float aScale) {
    if (!aPoint) return {};
    const Handle<SceneObject> resource = Resources::LoadObject(std::string("Prefabs/") + aResource);
    if (!resource) return {};
    const Handle<SceneObject> effect = resource->Instantiate(aPoint.Get());
    effect->SetLocalPosition({});
    effect->SetLocalRotation(Quaternion{});
    effect->SetLocalScale(Uniform(aScale));
    return effect;
}

void BossTurretScript::Initialize() {
    active = false;
    state = States::Sleep;
    initState = States::Sleep;
    bossTurretPlatform = Object().Find("BossTurretPlatform");
    bossTurretCore = Object().Find("BossTurretBase/BossTurretCore");
    bossTurretForceField = Object().Find("BossTurretForceField");
    if (bossTurretCore) bossTurretCoreSourceRotation = bossTurretCore->LocalRotation();
    if (bossTurretPlatform) {
        const std::string base = minigunBase;
        bossTurretMinigunBase = bossTurretPlatform->Find(base);
        minigunFireDummies = {bossTurretPlatform->Find(base + "/BossTurretMinigun1Fire_Dummy"),
                              bossTurretPlatform->Find(base + "/BossTurretMinigun2Fire_Dummy")};
        rocketLaunchers = {
            bossTurretPlatform->Find(base + "/BossTurretRocketBase/BossTurretRocketLeftFire"),
            bossTurretPlatform->Find(base + "/BossTurretRocketBase/BossTurretRocketRightFire")};
        bossTurretLaser = bossTurretPlatform->Find("BossTurretBody/BossTurretLaser");
        laserFireDummy = bossTurretPlatform->Find("BossTurretBody/BossTurretLaser/BossTurretLaserFire_Dummy");
    }
    // Dummy, muzzle flash and sound of one barrel share an index, and a missing dummy leaves its
    // other two empty.
    for (size_t i = 0; i < minigunFireDummies.size(); ++i) {
        if (!minigunFireDummies[i]) continue;
        minigunMuzzleFlashes[i] =
            AttachEffect("Effects/MuzzleFlashes/MiniGunMuzzleFlash_Prefab", minigunFireDummies[i], 10.0f);
        // The sound is started here once; the burst only raises its volume and lowers it again.
        minigunSFX[i] = Audio::GetSFX3D("Weapons/Minigun", minigunFireDummies[i], 0.0f, -1, 100.0f, 500.0f);
        if (minigunSFX[i]) minigunSFX[i]->Play();
    }
    // Charge and beam are parts of one blast effect and start hidden. StartLaser shows the first,
    // and the end of charging shows the second.
    if (const Handle<SceneObject> blast =
            AttachEffect("Projectiles/LaserBlast_Prefab", laserFireDummy, 1.0f)) {
        charge = blast->FindDescendant("LaserCharge");
        beam = blast->FindDescendant("LaserBeam");
        if (charge) charge->SetActive(false);
        if (beam) beam->SetActive(false);
    }
    if (laserFireDummy) {
        laserBeamSFX = Audio::GetSFX3D("Challenge37/LaserBeam", laserFireDummy, 1.0f, 0, 100.0f, 500.0f);
        laserShotSFX = Audio::GetSFX3D("Weapons/LaserShot", laserFireDummy, 1.0f, 0, 100.0f, 500.0f);
        laserBeamChargeSFX =
            Audio::GetSFX3D("Challenge37/LaserBeamCharge", laserFireDummy, 1.0f, 0, 100.0f, 500.0f);
        laserBeamDisChargeSFX =
            Audio::GetSFX3D("Challenge37/LaserBeamDisCharge", laserFireDummy, 1.0f, 0, 100.0f, 500.0f);
    }
    animator = Object().Get<Animator>();
    target = {};
    // Has to follow the lookups above, since SetState works on the animator, the force field and
    // the spinning parts.
    SetState(initState);
    phase1 = true;
}

void BossTurretScript::Activate() {
    active = true;
    StartRoutine(AwakeSequence(), "AwakeSequence");
}

// The loops test active only between attacks, so clearing it would not end a running one; stopping
// the routines does.
void BossTurretScript::DeActivate() {
    active = false;
    StopAllRoutines();
    SetState(States::Sleep);
}

// Every change of state first stops the spinning parts and enables the animator again, because the
// attacks switch it off while code turns the guns. The force field is up only in Sleep, so the
// first Idle drops it.
void BossTurretScript::SetState(States aState) {
    Log::Info("[BossTurretScript] SetState(): {}", EnumName(aState));
    ResetRotators();
    if (animator) animator->SetEnabled(true);
    state = aState;
    static constexpr const char* triggers[] = {"toIdle",    "toSleep",   "toExposed",
                                               "toMinigun", "toRockets", "toLaser"};
    // The names follow the order of States, and a new state needs its trigger at the same place:
    // Rockets is 4 and picks toRockets.
    if (animator) animator->SetTrigger(triggers[static_cast<int>(aState)]);
    if (bossTurretForceField) bossTurretForceField->SetActive(aState == States::Sleep);
}

void BossTurretScript::SetSpinning(const char* aPath, bool aState) const {
    const Handle<SceneObject> part =
        bossTurretPlatform ? bossTurretPlatform->Find(aPath) : Handle<SceneObject>{};
    if (const Handle<Rotator> spinner = part ? part->Get<Rotator>() : Handle<Rotator>{})
        spinner->SetEnabled(aState);
}

void BossTurretScript::ResetRotators() const {
    if (!bossTurretCore) return;
    if (const Handle<Rotator> spinner = bossTurretCore->Get<Rotator>()) spinner->SetEnabled(false);
    SetSpinning("BossTurretBody/BossTurretMinigunBase/BossTurretMinigun1", false);
    SetSpinning("BossTurretBody/BossTurretMinigunBase/BossTurretMinigun2", false);
}

// With the three seconds of AttackSequence the first attack state begins 7 s after Activate, and
// the first bullet leaves a second later.
Routine BossTurretScript::AwakeSequence() {
    Log::Info("[BossTurretScript] AwakeSequence().");
    target = Vehicles::currentVehicle ? Handle<SceneObject>(&Vehicles::currentVehicle->Object())
                                      : Handle<SceneObject>{};
    co_await Seconds(4.0f);
    SetState(States::Idle);
    while (active) co_await AttackSequence();
}

Routine BossTurretScript::AttackSequence() {
    Log::Info("[BossTurretScript] Sequence().");
    SetState(States::Idle);
    co_await Seconds(3.0f);
    while (phase1) co_await Phase1Sequence();
}

// Each attack gives its animation one second, then turns the animator off so that the pose holds
// while Aim moves the parts. The state lasts through the pause after the firing, so the turret
// goes on tracking the car until the next SetState.
Routine BossTurretScript::Phase1Sequence() {
    SetState(States::Minigun);
    co_await Seconds(1.0f);
    if (animator) animator->SetEnabled(false);
    SetSpinning("BossTurretBody/BossTurretMinigunBase/BossTurretMinigun1", true);
    SetSpinning("BossTurretBody/BossTurretMinigunBase/BossTurretMinigun2", true);
    for (const Audio::Source& sound : minigunSFX)
        if (sound) sound->SetVolume(1.0f);
    // 80 rounds of two barrels at 0.03 s each make 160 shots in 4.8 s. The wait also runs for a
    // missing barrel, which keeps the rhythm.
    for (int burst = 0; burst < 80; ++burst) {
        Log::Info("[BossTurretScript] Fire Miniguns here!");
        for (size_t i = 0; i < minigunFireDummies.size(); ++i) {
            if (minigunFireDummies[i]) FireMinigun(*minigunFireDummies[i], minigunMuzzleFlashes[i]);
            co_await Seconds(0.03f);
        }
    }
    for (const Audio::Source& sound : minigunSFX)
        if (sound) sound->SetVolume(0.0f);
    ResetRotators();
    co_await Seconds(3.0f);

    SetState(States::Rockets);
    co_await Seconds(1.0f);
    if (animator) animator->SetEnabled(false);
    // 32 rounds of two launchers at 0.1 s make 64 rockets in 6.4 s. The remainder walks the eight
    // barrels of a launcher, so each fires four times.
    for (int j = 0; j < 32; ++j) {
        for (const Handle<SceneObject>& launcher : rocketLaunchers) {
            if (launcher)
                if (const Handle<SceneObject> barrel = launcher->Child(j % 8)) FireRocket(*barrel);
            co_await Seconds(0.1f);
        }
    }
    co_await Seconds(3.0f);

    SetState(States::Laser);
    co_await Seconds(1.0f);
    if (animator) animator->SetEnabled(false);
    StartLaser();
    // Charging, firing and fading take 1.5 + 5 + 0.4 = 6.9 s, which fits within these seven. A
    // longer phase needs a longer loop, as nothing else advances the laser.
    const float end = Time::Now() + 7.0f;
    while (Time::Now() < end) {
        UpdateLaser();
        co_await NextFrame();
    }
    co_await Seconds(3.0f);

    SetState(States::Exposed);
    // The core spins until the next SetState stops it through ResetRotators.
    if (bossTurretCore)
        if (const Handle<Rotator> spinner = bossTurretCore->Get<Rotator>()) spinner->SetEnabled(true);
    co_await Seconds(6.0f);
}

void BossTurretScript::FireMinigun(SceneObject& aFireDummy, const Handle<SceneObject>& aMuzzleFlash) {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (!car) return;
    aFireDummy.LookAt(car->data.boundsCenter);
    const Vector3 angles = aFireDummy.LocalRotation().EulerAngles();
    // Spreads the shots around the exact aim by up to 0.5 on x and up to 5 on y, so they scatter
    // far more sideways than in height.
    aFireDummy.SetLocalRotation(Quaternion::Euler(
        angles + Vector3{Random::Float(-50.0f, 50.0f) * 0.01f, Random::Float(-50.0f, 50.0f) * 0.1f, 0.0f}));
    const Vector3 forward = aFireDummy.Forward().Normalized();
    // The hit is found at the moment of firing and handed to the projectile together with its
    // direction.
    const RayHit hit =
        Physics::RayCast(Ray(aFireDummy.Position(), forward), 2500.0f, Projectiles::projectileLayerMask);
    const HitData hitData = Projectiles::RayCastHitToHitData(hit);
    Projectiles::AddProjectile("BossTurretBullet", aFireDummy.Position(), forward, hitData,
                               hitData.gameObject.Get(), &Object());
    if (!aMuzzleFlash) return;
    SceneObjectExtensions::PlayInChildren(aMuzzleFlash);
    Lights::AddLightFlash("MuzzleFlash", *aMuzzleFlash);
}

void BossTurretScript::FireRocket(SceneObject& aFireDummy) {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (!car || !target) return;
    const Vector3 aimed = target->Position();
    const Vector3 travel = car->rigidBody ? NormalizedOrZero(car->rigidBody->Velocity()) : Vector3{};
    const float speed = std::fabs(car->data.settings.currentSpeed / 33.0f);
    // The lead grows with distance and speed. At 52 units steps is 10; a currentSpeed of 66 gives
    // speed 2, so the rocket aims 20 units ahead along the car's travel. The scatter adds up to 10
    // units in the plane.
    const float steps = std::trunc((aimed - aFireDummy.Position()).Length() / 5.0f);
    Vector3 scatter = Random::InsideUnitSphere();
    scatter.y = 0.0f;
    Vector3 point = aimed + travel * (speed * steps) + scatter * (Random::Float(-100.0f, 100.0f) * 0.1f);
    // The height comes from targetPosition, which Aim refreshes in each late frame of the Rockets
    // state.
    point.y = targetPosition.y - 0.1f;
    HitData hitData;
    // No ray is cast: the computed point is passed as a finished hit on the car, with a normal
    // pointing up.
    hitData.result = true;
    hitData.position = point;
    hitData.gameObject = target;
    hitData.normal = Vector3::up;
    const Handle<ProjectileScript> rocket = Projectiles::AddProjectile(
        "BossTurretStriker", aFireDummy.Position(), aFireDummy.Forward(), hitData, target.Get(), &Object());
    if (rocket) rocket->Object().SetLocalScale(Uniform(5.0f));
    Audio::PlaySFX3D("Weapons/StrikerLauncher", Handle<SceneObject>(&aFireDummy), 1.0f, 0, 100.0f, 500.0f);
}

void BossTurretScript::StartLaser() {
    laserState = LaserStates::Charge;
    laserCharge = 0.0f;
    laserFire = 0.0f;
    if (charge) charge->SetActive(true);
    if (laserBeamChargeSFX) laserBeamChargeSFX->Play();
}

void BossTurretScript::UpdateLaser() {
    switch (laserState) {
        case LaserStates::Charge:
            // The clamp makes the charge end at exactly its full length. The ball grows with it,
            // to scale 5 after 0.75 s and 10 at the end.
            laserCharge = std::min(laserCharge + deltaTime, laserChargeLength);
            if (charge) charge->SetLocalScale(Uniform(10.0f * laserCharge / laserChargeLength));
            if (laserCharge >= laserChargeLength) {
                if (laserShotSFX) laserShotSFX->Play();
                if (laserBeamSFX) laserBeamSFX->Play();
                laserState = LaserStates::Fire;
                if (beam) beam->SetActive(true);
            }
            break;
        case LaserStates::Fire: {
            laserFire = std::min(laserFire + deltaTime, laserFireLength);
            if (charge) charge->SetLocalScale(Uniform(10.0f + static_cast<float>(Random::Int(1, 10)) * 0.1f));
            if (beam) beam->SetLocalScale(Uniform(10.0f + static_cast<float>(Random::Int(1, 10)) * 0.1f));
            if (laserFireDummy) {
                const RayHit hit =
                    Physics::RayCast(Ray(laserFireDummy->Position(), laserFireDummy->Forward()), 5000.0f,
                                     Projectiles::projectileLayerMask);
                // Keeps the flickering width set above and replaces only the length, so that the
                // beam ends where the ray hits.
                Vector3 scale = beam ? beam->LocalScale() : Vector3{};
                if (hit) {
                    scale.z = hit.distance;
                    // Scaled by frame time, this comes to 100 damage per second at any frame rate,
                    // for whatever object the ray meets.
                    Damage::Object(&Object(), &hit.collider->Object(), deltaTime * 100.0f);
                } else {
                    scale.z = 100.0f;
                }
                if (beam) beam->SetLocalScale(scale);
            }
            if (laserFire >= laserFireLength) {
                if (laserBeamSFX) laserBeamSFX->Stop();
                if (laserBeamDisChargeSFX) laserBeamDisChargeSFX->Play();
                // The charge counter now runs backwards from 0.4 s, so the ball starts at scale 10
                // again and shrinks to nothing.
                laserCharge = laserDisChargeLength;
                laserState = LaserStates::DisCharge;
                if (beam) beam->SetActive(false);
            }
            break;
        }
        case LaserStates::DisCharge:
            laserCharge = std::max(laserCharge - deltaTime, 0.0f);
            if (charge) charge->SetLocalScale(Uniform(10.0f * laserCharge / laserDisChargeLength));
            if (laserCharge <= 0.0f && charge) charge->SetActive(false);
            break;
    }
}

void BossTurretScript::OnFrame() {
    // UpdateLaser runs inside a coroutine and takes its time step from here.
    deltaTime = Time::Delta();
}

bool BossTurretScript::Aim(const Handle<SceneObject>& aPart, float aFactor) {
    if (!Vehicles::currentVehicle) return false;
    target = Handle<SceneObject>(&Vehicles::currentVehicle->Object());
    targetPosition = target->Position();
    if (bossTurretPlatform) {
        // Aiming at the car's place on the platform's own height keeps the platform upright, so it
        // only turns about the vertical.
        const Vector3 level{targetPosition.x, bossTurretPlatform->Position().y, targetPosition.z};
        if ((level - bossTurretPlatform->Position()).Length() >= 0.00001f) {
            const Quaternion from = bossTurretPlatform->Rotation();
            bossTurretPlatform->LookAt(level);
            // LookAt serves to compute the goal; the platform then moves 8% of the way from its
            // old rotation. The step is per frame, not per second, so a higher frame rate turns it
            // faster.
            bossTurretPlatform->SetRotation(Lerp(from, bossTurretPlatform->Rotation(), 0.08f));
        }
    }
    if (aPart && (targetPosition - aPart->Position()).Length() >= 0.00001f) {
        const Quaternion from = aPart->Rotation();
        aPart->LookAt(targetPosition);
        aPart->SetRotation(Lerp(from, aPart->Rotation(), aFactor));
        Vector3 angles = aPart->LocalRotation().EulerAngles();
        // The platform already does the turning. Clearing the part's own y angle leaves it to tilt
        // up and down without twisting off its mount.
        angles.y = 0.0f;
        aPart->SetLocalRotation(Quaternion::Euler(angles));
    }
    return true;
}

// Runs after the frame's other updates. Rockets turn the platform alone, and in the states not
// listed the turret holds its direction.
void BossTurretScript::OnLateFrame() {
    if (!target) return;
    switch (state) {
        case States::Minigun: Aim(bossTurretMinigunBase, 0.15f); break;
        case States::Rockets: Aim({}, 0.0f); break;
        case States::Laser: Aim(bossTurretLaser, 0.15f); break;
        default: break;
    }
}

void BossTurretScript::OnDestroy() {
    StopAllRoutines();
    CancelAllCalls();
}
