/*
 * Drives three kinds of turret along one frame path: UpdateSpecific calls SearchAndAim, which
 * turns the head and sets fire, and passes that flag to Fire. The mini gun must spin up before it
 * shoots, the rockets leave their fire points in turn, and the laser alternates between charging
 * and burning. Parts and effects are found by name and may be null, so later code tests them.
 * UpdateSpecific does nothing while a turret is inactive, which is why SetActive(false) makes a
 * last call to Fire(false).
 */
#include "combat/damage/Damage.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/TurretScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float miniGunSpread = 0.4f;
constexpr float laserDamagePerSecond = 180.0f;
constexpr float missedBeamLength = 100.0f;

Handle<SceneObject> FlashOn(const Handle<SceneObject>& aPoint, const std::string& aName) {
    if (!aPoint) return nullptr;
    const Handle<SceneObject> flash = Loader::LoadSceneObject("Effects/MuzzleFlashes/" + aName + "_Prefab");
    if (flash) TransformExtensions::ResetToParent(flash, aPoint);
    return flash;
}

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

void SetVolume(const Handle<AudioSource>& aSound, float aVolume) {
    if (aSound) aSound->SetVolume(aVolume);
}

Handle<AudioSource> Hum(const char* aClip, const Handle<SceneObject>& aPoint) {
    if (!aPoint) return nullptr;
    const Handle<AudioSource> sound = Audio::GetSFX3D(aClip, aPoint, 100.0f);
    if (sound) {
        // Plays silently from the start; the turrets then switch it on and off by volume alone.
        sound->loop = true;
        sound->SetVolume(0.0f);
        sound->Play();
    }
    return sound;
}

}  // namespace

void MiniGunTurretScript::InitializeSpecific() {
    turret = Utils::FindChild(Object(), "MiniGunTurret");
    barrel = Utils::FindChild(Object(), "MiniGunTurretBarrel");
    fireDummy = Utils::FindChild(Object(), "MiniGunTurretFire_Dummy");
    hitData = HitData{};
    muzzleFlash = FlashOn(fireDummy, "MiniGunMuzzleFlash");
    weaponSFX = Hum("Weapons/Minigun", fireDummy);
}

void MiniGunTurretScript::UpdateSpecific() {
    if (!active || !turret) return;
    SearchAndAim(*turret);
    Fire(fire);
}

void MiniGunTurretScript::Fire(bool anAction) {
    // A rammed turret waiting to explode behaves as if the trigger were released: the charge
    // drains and the sound goes silent.
    if (!anAction || taggedForDestruction) {
        data.rof = 0.0f;
        data.charge = std::max(0.0f, data.charge - deltaTime);
        SetVolume(weaponSFX, 0.0f);
    } else {
        data.charge = std::min(data.charge + deltaTime, data.sourceCharge);
        // The clamp above lets the charge meet this value exactly. With sourceCharge 1 and frames
        // of 0.25 s, shots begin in the fourth frame from rest.
        if (data.charge == data.sourceCharge && data.ammo > 0) {
            SetVolume(weaponSFX, 1.0f);
            data.rof -= deltaTime;
            if (data.rof <= 0.0f && fireDummy) {
                --data.ammo;
                // The axis is random, so the shot strays by at most miniGunSpread: fully when the
                // axis is square to the barrel, not at all when it lies along it.
                Shoot(*fireDummy,
                      Quaternion::AngleAxis(miniGunSpread, Random::OnUnitSphere()) * fireDummy->Forward());
                Flash(muzzleFlash);
                data.rof = data.sourceRof;
            }
        }
    }
    // Runs in both branches, so the barrel slows down with the charge instead of stopping dead.
    if (barrel) barrel->TurnBy({0.0f, 0.0f, deltaTime * rotationMultiplier * data.charge});
}

void MiniGunTurretScript::SetActive(bool aState) {
    active = aState;
    if (aState) return;
    fire = false;
    Fire(false);
}

void RocketsTurretScript::InitializeSpecific() {
    turret = Utils::FindChild(Object(), "RocketsTurret");
    hitData = HitData{};
    for (int i = 1; i <= 10; ++i) {
        const Handle<SceneObject> point =
            Utils::FindChild(Object(), fmt::format("RocketsTurretFire{}_Dummy", i));
        // A missing number leaves no gap: the three lists grow together, so one index fits them
        // all. A sound or flash that failed to load still takes its place as null.
        if (!point) continue;
        fireDummies.push_back(point);
        weaponSFXs.push_back(Audio::GetSFX3D("Weapons/RocketPodLaunch", point, 100.0f));
        muzzleFlashes.push_back(FlashOn(point, "RocketsTurretMuzzleFlash"));
    }
    muzzleFlash = muzzleFlashes.empty() ? nullptr : muzzleFlashes.front();
}

void RocketsTurretScript::UpdateSpecific() {
    if (!active || !turret) return;
    SearchAndAim(*turret);
    Fire(fire);
}

void RocketsTurretScript::Fire(bool anAction) {
    if (!anAction || taggedForDestruction) {
        data.rof = 0.0f;
        return;
    }
    data.rof -= deltaTime;
    if (data.rof > 0.0f || data.ammo <= 0 || fireDummies.empty()) return;
    ++currentBarrel;
    const size_t barrelIndex = static_cast<size_t>(currentBarrel) % fireDummies.size();
    --data.ammo;
    SceneObject& point = *fireDummies[barrelIndex];
    // Fills hitData, which the launch below passes on, so it has to come first.
    Aim(point, point.Forward());
    if (weaponSFXs[barrelIndex]) weaponSFXs[barrelIndex]->Play();
    Projectiles::AddProjectile(data.projectile, point.Position(), point.Forward(), hitData,
                               hitData.gameObject, Owner());
    if (muzzleFlashes[barrelIndex]) SceneObjectExtensions::PlayInChildren(muzzleFlashes[barrelIndex]);
    if (data.lightFlash != "None" && muzzleFlash)
        lightFlash = Lights::AddLightFlash(data.lightFlash, *muzzleFlash);
    data.rof = data.sourceRof;
}

void RocketsTurretScript::SetActive(bool aState) {
    active = aState;
    if (aState) return;
    fire = false;
    Fire(false);
}

void LaserTurretScript::InitializeSpecific() {
    turret = Utils::FindChild(Object(), "LaserTurret");
    hitData = HitData{};
    fireDummy = Utils::FindChild(Object(), "LaserTurretFire_Dummy");
    if (fireDummy) {
        laserBlast = Loader::LoadSceneObject("Projectiles/LaserBlast_Prefab");
        if (laserBlast) TransformExtensions::ResetToParent(laserBlast, fireDummy);
    }
    charge = laserBlast ? Utils::FindChild(laserBlast, "LaserCharge") : nullptr;
    beam = laserBlast ? Utils::FindChild(laserBlast, "LaserBeam") : nullptr;
    Show(charge, false);
    Show(beam, false);
    charged = 0.0f;
    weaponSFX = Hum("Weapons/Laser", fireDummy);
    if (fireDummy) weaponShotSFX = Audio::GetSFX3D("Weapons/LaserShot", fireDummy, 100.0f);
}

void LaserTurretScript::UpdateSpecific() {
    if (!active || !turret) return;
    // SearchAndAim overwrites the target, so whether there was one is read before it.
    const bool hadTarget = static_cast<bool>(targetVehicleScript);
    SearchAndAim(*turret);
    // Losing the target cuts off a charge or a beam at once and drops what was stored; the next
    // target starts from zero.
    if (!targetVehicleScript && (hadTarget || state != States::Idle)) {
        SetVolume(weaponSFX, 0.0f);
        charged = 0.0f;
        state = States::Idle;
    }
    Fire(fire);
}

void LaserTurretScript::Display() {
    Show(charge, state != States::Idle);
    Show(beam, state == States::Fire);
    if (charge && state != States::Idle) {
        // At full charge the glow flickers between 1.01 and about 1.1 times its size; below that
        // it follows the charge.
        const float scale =
            percentage >= 1.0f ? 1.0f + static_cast<float>(Random::Int(10, 100)) * 0.001f : percentage;
        charge->SetLocalScale(Vector3::one * scale);
    }
    // The z scale is the beam's length, which Fire sets, so it is kept here.
    if (beam && state == States::Fire) beam->SetLocalScale({percentage, percentage, beam->LocalScale().z});
}

void LaserTurretScript::Fire(bool anAction) {
    const float full = data.sourceCharge;
    percentage = full > 0.0f ? charged / full : 0.0f;
    Display();
    // A lit beam burns on without the trigger until it is empty, unless UpdateSpecific or
    // SetActive has put the state back to Idle.
    if (anAction || state == States::Fire) {
        if (state == States::Fire) {
            const float damage = laserDamagePerSecond * deltaTime;
            Log::Info("{} - {}", damage, data.damage * percentage * Time::Scale());
            if (fireDummy) {
                Aim(*fireDummy, fireDummy->Forward());
                if (beam) {
                    beam->SetLocalScale({beam->LocalScale().x, beam->LocalScale().y,
                                         hitResult ? rayCastHit.distance : missedBeamLength});
                }
                // A frame of 0.02 s deals 3.6; a beam lasts about a second, so one that stays on
                // its target deals about 180 in all.
                if (hitResult) Damage::Object(Owner(), rayCastHit.object, damage);
            }
            charged = std::max(charged - full * deltaTime, 0.0f);
            if (charged == 0.0f) state = States::Idle;
        } else if (data.ammo > 0) {
            state = States::Charge;
            SetVolume(weaponSFX, 1.0f);
            // Adds full per second, so charging takes about one second whatever sourceCharge is;
            // the drain above runs at the same rate.
            charged = std::min(charged + full * deltaTime, full);
            if (charged == full) {
                SetVolume(weaponSFX, 0.0f);
                if (weaponShotSFX) weaponShotSFX->Play();
                // One unit pays for a whole beam, which starts to burn on the next frame.
                --data.ammo;
                state = States::Fire;
            }
        }
    }
    const SceneObject* camera = Cameras::activeCamera;
    if (beam && camera) {
        beam->LookAt(camera->Position(), camera->Up());
        // Keeps only the roll from the turn towards the camera, so the beam still points along its
        // parent.
        beam->SetLocalEulerAngles({0.0f, 0.0f, beam->LocalEulerAngles().z});
    }
}

void LaserTurretScript::SetActive(bool aState) {
    active = aState;
    if (aState) return;
    Show(charge, false);
    Show(beam, false);
    fire = false;
    // Must precede Fire(false), which would otherwise carry on with a beam still in the Fire
    // state.
    state = States::Idle;
    Fire(false);
}
