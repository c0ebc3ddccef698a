/*
 * Runs special weapons that need no steering: activation only starts the activity, and the
 * per-frame update does the aiming and firing. Shots are paced by timers that count down and are
 * refilled after firing. The guns and the flames end with their duration, the barrels with their
 * ammunition, and each then goes into its cool-down. Deactivation also restores what the next run
 * needs, such as gun rotations or ammunition.
 */
#include "combat/specials/SelfRunningSpecials.h"

#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "foundation/Audio.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float gunReach = 100.0f;
constexpr float gunSwing = 0.45f;        // of the way to the aim, each frame
constexpr float gunStagger = 0.033333f;  // seconds between the guns' first shots
constexpr float pitchVariance = 0.15f;

}  // namespace

void SelfRunningSpecialScript::Activate() {
    StartActivity();
}

void SelfRunningSpecialScript::Deactivate() {
    StartCoolDown();
}

void AutoGunsScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    ClearFirePoints();
    guns.clear();
    locations.clear();
    rofs.clear();
    sourceRotations.clear();
    SceneObject& vehicle = vehicleScript->Object();
    for (size_t i = 0; i < gunReferences.size(); ++i) {
        const std::string name = "PanzerTruck" + gunReferences[i] + "Gun";
        const Handle<SceneObject> gun = Utils::FindChild(vehicle, name);
        const Handle<SceneObject> point = gun ? gun->Child(0) : nullptr;
        if (!gun || !point) {
            Log::Error("[AutoGunsScript] {} lacks {}", vehicleScript->data.vehicle, name);
            // Skipping a gun before anything is stored keeps the lists in step, since one index
            // serves the guns, locations, rotations, timers and fire points.
            continue;
        }
        guns.push_back(gun);
        locations.push_back(Utils::FindChild(vehicle, name + "Location"));
        sourceRotations.push_back(gun->LocalRotation());
        AddFirePoint(*point, "Effects/MuzzleFlashes/AutoGunMuzzleFlash_Prefab",
                     Audio::GetSFX3D("Weapons/MachineGun", point, 35.0f));
        // The gun is already in the list, hence the minus one. With a period of 0.1 seconds the
        // four timers start near 0.1, 0.067, 0.033 and 0, so the last gun fires first.
        rofs.push_back(data.rof - static_cast<float>(guns.size() - 1) * gunStagger);
    }
}

void AutoGunsScript::UpdateActive() {
    CountDownDuration();
    for (size_t i = 0; i < guns.size(); ++i) {
        SceneObject& gun = *guns[i];
        const Vector3 target = FindTarget(i);
        // A zero vector means no target. The gun then swings back to its rest rotation and its
        // timer stands still. Each swing leaves 55 percent of the way, so about 17 percent remains
        // after three frames.
        if (target.LengthSquared() < 1e-10f) {
            gun.SetLocalRotation(Lerp(gun.LocalRotation(), sourceRotations[i], gunSwing));
            continue;
        }
        gun.SetRotation(Lerp(gun.Rotation(), Quaternion::Look(target - gun.Position()), gunSwing));
        rofs[i] -= deltaTime;
        if (rofs[i] <= 0.0f) FireGun(i);
    }
}

// Vehicles come before destructibles, which are searched only when no vehicle is in range and the
// gun has a location object. Both target fields are shared by the guns, so they hold the result of
// the latest search, not one per gun.
Vector3 AutoGunsScript::FindTarget(size_t aGun) {
    targetVehicle = Vehicles::GetTargetInRange(gunReach, *vehicleScript, guns[aGun]->Position(), true);
    Log::Info("[AutoGunsScript] {} targets {}", gunReferences[aGun],
              targetVehicle ? targetVehicle->Object().Name() : std::string("null"));
    if (targetVehicle) return targetVehicle->data.boundsCenter;
    targetDestructible =
        locations[aGun] ? Destructibles::GetClosestTargetAutoGuns(guns[aGun]->Position(), *locations[aGun])
                        : nullptr;
    return targetDestructible ? targetDestructible->data.boundsCenter : Vector3::zero;
}

void AutoGunsScript::FireGun(size_t aGun) {
    SceneObject& point = *fireDummies[aGun];
    // A corner gun that would shoot through its own vehicle's cab to reach the target holds its fire until
    // the line is clear; the others keep firing meanwhile.
    Aim(point, point.Forward(), aimLength);
    // Returning before the timer is refilled leaves it at or below zero, so the gun tries again in
    // the next frame in which it has a target.
    if (hitData.gameObject && hitData.gameObject->IsChildOf(Sender())) return;
    LaunchProjectile(point, point.Forward());
    PlaySound(aGun, pitchVariance);
    ShowFlash(aGun);
    rofs[aGun] = data.sourceRof;
}

void AutoGunsScript::Deactivate() {
    SelfRunningSpecialScript::Deactivate();
    for (size_t i = 0; i < guns.size(); ++i) {
        // Sets the rest rotation at once, because the gradual swing back happens only while the
        // special is active.
        if (guns[i]) guns[i]->SetLocalRotation(sourceRotations[i]);
    }
}

void BarrelLauncherScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    ammo = sourceAmmo = 5;
    if (fireDummy) {
        weaponSFX = Audio::GetSFX3D("Weapons/ProjectileClunk", fireDummy, 100.0f);
        if (!weaponSFXs.empty()) weaponSFXs.front() = weaponSFX;
    }
}

// Does not count the duration down: the fifth shot brings the ammunition from 1 to 0 and ends the
// activity. Deactivate refills it, so a run that is cut short also leaves a full load.
void BarrelLauncherScript::UpdateActive() {
    data.rof -= deltaTime;
    if (data.rof > 0.0f || !HasFirePoint()) return;
    LaunchProjectile(fireDummy->Forward());
    PlaySound();
    ShowFlash();
    data.rof = data.sourceRof;
    if (--ammo <= 0) Deactivate();
}

void BarrelLauncherScript::Deactivate() {
    SelfRunningSpecialScript::Deactivate();
    ammo = sourceAmmo;
}

void FlamerScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    if (!fireDummy) return;
    flameThrowerFlames.SetUp(*fireDummy);
    weaponSFX = Audio::GetSFX3D("Weapons/FlameThrower", fireDummy, 100.0f);
    if (weaponSFX) {
        weaponSFX->loop = true;
        // The loop starts silent; Activate raises the volume and plays it again, which it must do
        // because Deactivate stops the sound rather than muting it.
        weaponSFX->SetVolume(0.0f);
        weaponSFX->Play();
    }
    if (!weaponSFXs.empty()) weaponSFXs.front() = weaponSFX;
    weaponBurstSFX = Audio::GetSFX3D("Weapons/FlamethrowerBurst", fireDummy, 100.0f);
}

void FlamerScript::Activate() {
    SelfRunningSpecialScript::Activate();
    if (weaponSFX) {
        weaponSFX->SetVolume(1.0f);
        weaponSFX->Play();
    }
    if (weaponBurstSFX) weaponBurstSFX->Play();
}

void FlamerScript::Deactivate() {
    SelfRunningSpecialScript::Deactivate();
    if (weaponSFX) weaponSFX->Stop();
    if (weaponBurstSFX) weaponBurstSFX->Stop();
}

void FlamerScript::UpdateActive() {
    CountDownDuration();
    data.rof -= deltaTime;
    if (data.rof > 0.0f) return;
    flameThrowerFlames.Emit();
    data.rof = data.sourceRof;
}

void FlamerScript::OnLateFrame() {
    if (vehicleScript) {
        // Burning is handed the frame's time and goes by frame, while UpdateActive emits flames
        // once per fire period. The direction is reversed because the jet points out of the back.
        flameThrowerFlames.Burn(Sender(), -Sender().Forward(), data.damage, deltaTime, layerMask, hitData);
    }
}
