/*
 * Runs a turret that sleeps, wakes and fires in volleys at the current car. Enabling it finds its
 * parts and puts it to sleep; Activate then starts a routine that switches the state between Fire
 * and Idle, and the frame methods read that state to aim or to return to rest. LookAt leaves the
 * target and targetPosition behind for OnLateFrame and Fire, so it has to run before a shell goes
 * off. DeActivate ends the routine at any point of a volley.
 */
#include "challenges/finale/SmallTurretScript.h"

#include <cmath>

#include "combat/damage/HitData.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float rayLength = 5000.0f;

// A car at rest has no direction of travel; zero makes the lead vanish instead of dividing by a
// length near zero.
Vector3 NormalizedOrZero(Vector3 aVector) {
    return aVector.Length() < 0.00001f ? Vector3{} : aVector.Normalized();
}

}  // namespace

void SmallTurretScript::OnEnable() {
    Log::Info("[SmallTurretScript] Initialize().");
    Initialize();
}

// Runs on every enable and clears active, so the turret needs a new Activate afterwards. The parts
// are searched from the outside in, dome, cannon, muzzle, and a missing one leaves those below it
// empty.
void SmallTurretScript::Initialize() {
    active = false;
    smallTurretEye = Object().Find("SmallTurretEye");
    smallTurretDome = Object().Find("SmallTurretDome");
    smallTurretCannon = smallTurretDome ? smallTurretDome->Find("SmallTurretCannon") : Handle<SceneObject>{};
    smallTurretForceField = Object().Find("SmallTurretForceField");
    fireDummy =
        smallTurretCannon ? smallTurretCannon->Find("SmallTurretCannonFire_Dummy") : Handle<SceneObject>{};
    // The pose found at this moment becomes the rest pose that ResetLookAt returns to.
    if (smallTurretDome) sourceDomeRotation = smallTurretDome->LocalRotation();
    if (smallTurretCannon) sourceCannonRotation = smallTurretCannon->LocalRotation();
    animator = Object().Get<Animator>();
    target = {};
    targetPosition = {};
    // The second condition keeps a turret that is enabled again from getting another flash. As a
    // child of the muzzle, the flash follows the barrel.
    if (fireDummy && !muzzleFlash) {
        if (const Handle<SceneObject> flash =
                Resources::LoadObject("Prefabs/Effects/MuzzleFlashes/SmallTurretMuzzleFlash_Prefab")) {
            muzzleFlash = flash->Instantiate(fireDummy.Get());
            muzzleFlash->SetLocalPosition({});
            muzzleFlash->SetLocalRotation(Quaternion{});
            muzzleFlash->SetLocalScale(Vector3{4.5f, 4.5f, 4.5f});
        }
        weaponSFX = Audio::GetSFX3D("Weapons/MainGun", fireDummy, 1.0f, 0, 100.0f, 500.0f);
    }
    SetState(States::Sleep);
}

// The force field drops at once, but the first volley starts 5 s later and its first shell leaves
// after 6 s. active must be set before the routine's loop tests it.
void SmallTurretScript::Activate() {
    active = true;
    SetState(States::Idle);
    StartRoutine(AwakeSequence(), "AwakeSequence");
}

void SmallTurretScript::DeActivate() {
    active = false;
    // active is tested only between volleys, so without this a running volley would fire on and
    // wake the turret again.
    StopAllRoutines();
    SetState(States::Sleep);
}

void SmallTurretScript::SetState(States aState) {
    Log::Info("[SmallTurretScript] SetState(): {}", EnumName(aState));
    state = aState;
    const bool asleep = aState == States::Sleep;
    if (smallTurretForceField) smallTurretForceField->SetActive(asleep);
    if (smallTurretEye) smallTurretEye->SetActive(!asleep);
    // Indexed by the value of States, so the order must match Idle, Sleep, Fire.
    static constexpr const char* triggers[] = {"toIdle", "toSleep", "toFire"};
    if (animator) animator->SetTrigger(triggers[static_cast<int>(aState)]);
}

Routine SmallTurretScript::AwakeSequence() {
    Log::Info("[SmallTurretScript] AwakeSequence().");
    co_await Seconds(5.0f);
    while (active) co_await AttackSequence();
}

// Counted from the start, shells leave at 1 to 7 s, Idle follows at 8 s and the next volley can
// begin at 13 s. The first second gives the dome time to turn to the car.
Routine SmallTurretScript::AttackSequence() {
    SetState(States::Fire);
    co_await Seconds(1.0f);
    for (int shell = 0; shell < shellsPerVolley; ++shell) {
        Log::Info("[SmallTurretScript] Fire shell here!");
        Fire();
        co_await Seconds(1.0f);
    }
    SetState(States::Idle);
    co_await Seconds(5.0f);
}

void SmallTurretScript::OnFrame() {
    if (state == States::Fire)
        LookAt();
    else
        ResetLookAt();
}

// Covers 5% of the remaining turn per frame, so it slows down towards the rest pose: 40° off
// becomes about 38°, then 36.1°.
void SmallTurretScript::ResetLookAt() {
    if (smallTurretDome)
        smallTurretDome->SetLocalRotation(Lerp(smallTurretDome->LocalRotation(), sourceDomeRotation, 0.05f));
    if (smallTurretCannon)
        smallTurretCannon->SetLocalRotation(
            Lerp(smallTurretCannon->LocalRotation(), sourceCannonRotation, 0.05f));
}

void SmallTurretScript::LookAt() {
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    target = car ? Handle<SceneObject>(&car->Object()) : Handle<SceneObject>{};
    if (!target) return;
    targetPosition = target->Position();
    if (smallTurretDome) {
        // Taking the dome's own height keeps it upright, so it turns sideways but never tilts. A
        // car straight above or below leaves no direction, hence the length check.
        const Vector3 level{targetPosition.x, smallTurretDome->Position().y, targetPosition.z};
        if ((level - smallTurretDome->Position()).Length() >= 0.00001f) {
            const Quaternion from = smallTurretDome->Rotation();
            // Turns fully just to obtain the wanted rotation; the next line replaces it with a
            // blend from the old one. A turn of 90° leaves about 49.5° after one frame.
            smallTurretDome->LookAt(level, smallTurretDome->Up());
            smallTurretDome->SetRotation(Lerp(from, smallTurretDome->Rotation(), 0.45f));
        }
    }
    // A Mortar stops here, so its targetPosition stays the car's own position and its cannon is
    // not aimed.
    if (type == Types::Mortar || !fireDummy) return;
    const Vector3 travel = car->rigidBody ? NormalizedOrZero(car->rigidBody->Velocity()) : Vector3{};
    // The lead grows with speed and distance. A currentSpeed of 66 gives 2, a distance of 52 gives
    // 10 whole steps of 5, so the aim moves 20 units along the car's travel.
    const float speed = std::fabs(car->data.settings.currentSpeed / 33.0f);
    const float steps = std::trunc((targetPosition - fireDummy->Position()).Length() / 5.0f);
    targetPosition = targetPosition + travel * (speed * steps);
    if (smallTurretCannon) smallTurretCannon->LookAt(targetPosition);
}

void SmallTurretScript::OnLateFrame() {
    if (state != States::Fire || !target || !smallTurretEye) return;
    // Levelled like the dome, using the target that LookAt stored. The half turns added below are
    // applied to the fresh aim, so they do not build up over the frames.
    smallTurretEye->LookAt({target->Position().x, smallTurretEye->Position().y, target->Position().z});
    const Vector3 angles = smallTurretEye->LocalRotation().EulerAngles();
    smallTurretEye->SetLocalRotation(Quaternion::Euler(angles + Vector3{180.0f, -180.0f, 0.0f}));
}

void SmallTurretScript::Fire() {
    if (!fireDummy) return;
    const Vector3 forward = fireDummy->Forward().Normalized();
    const RayHit hit = Physics::RayCast(Ray(fireDummy->Position(), forward), rayLength, layerMask);
    HitData hitData;
    // A Mortar does not use the ray's result: its hit is made up at the position LookAt last
    // stored, whatever stands in between. A Shell takes what the ray met along the muzzle's
    // direction.
    if (type == Types::Mortar) {
        hitData.result = true;
        hitData.position = targetPosition;
        hitData.gameObject = target;
        hitData.normal = Vector3::up;
    } else {
        hitData = Projectiles::RayCastHitToHitData(hit);
    }
    Projectiles::AddProjectile(projectileName, fireDummy->Position(), forward, hitData,
                               hitData.gameObject.Get(), &Object());
    if (muzzleFlash) SceneObjectExtensions::PlayInChildren(muzzleFlash);
    if (weaponSFX) weaponSFX->Play();
    if (muzzleFlash) Lights::AddLightFlash("MuzzleFlash", *muzzleFlash);
}

void SmallTurretScript::OnDestroy() {
    // The sequences use this object's members, so none may resume once it is gone.
    StopAllRoutines();
    CancelAllCalls();
}
