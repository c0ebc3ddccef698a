/*
 * Gives each gun its own way of firing. Most replace only Shoot, while the caltrop deployer and
 * the mini gun replace Fire, because a burst or a spin has to carry on between calls. The weapons
 * that drop something call Aim first, as the surface it finds supplies the normal and the target
 * that they pass on.
 */
#include "combat/weapons/Guns.h"

#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/Turrets.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr float machineGunSpread = 0.15f;  // degrees
constexpr float shotGunSpread = 4.5f;
constexpr float miniGunSpread = 0.4f;
// How far below the fire point a mine or caltrop looks for the surface.
constexpr float dropProbe = 2.0f;

// The angle is fixed but the axis is random, so aDegrees is the largest deviation: an axis along
// the direction leaves it unchanged, one at right angles tilts it fully.
Vector3 Spread(Vector3 aDirection, float aDegrees) {
    return Quaternion::AngleAxis(aDegrees, Random::OnUnitSphere()) * aDirection;
}

}  // namespace

void SpreadGunScript::Shoot() {
    LaunchProjectile(Spread(fireDummy->Forward(), machineGunSpread));
    PlaySound();
    ShowFlash();
}

void ShotGunScript::Shoot() {
    // A cost of 8 launches 8 projectiles, each with its own direction, sound and flash.
    for (int pellet = 0; pellet < data.ammoCost; ++pellet) {
        LaunchProjectile(Spread(fireDummy->Forward(), shotGunSpread));
        PlaySound();
        ShowFlash();
    }
}

void MineLayerScript::Shoot() {
    Aim(*fireDummy, -fireDummy->Up(), dropProbe);
    Projectiles::AddProjectile(data.projectile, fireDummy->Position(), hitData.normal, hitData,
                               hitData.gameObject, &Sender());
    PlaySound();
    ShowFlash();
}

void CaltropDeployerScript::InitializeSpecific() {
    amount = sourceAmount = Data::shared.At("Weapons").d().At("CaltropDeployer").d().At("amount").i();
    delay = sourceDelay = 0.05f;
    deploying = false;
}

void CaltropDeployerScript::Fire(bool anAction) {
    if (!anAction || deploying) {
        // Cleared during a burst too, so a held trigger can start the next one as soon as this one
        // ends.
        data.rof = 0.0f;
    } else {
        data.rof -= deltaTime;
        // DrawAmmo stands last because it spends rounds: it is reached only when the shot is due
        // and there is a fire point.
        if (data.rof <= 0.0f && HasFirePoint() && DrawAmmo(data.ammoCost)) {
            deploying = true;
            data.rof = data.sourceRof;
        }
    }
    if (!deploying) return;
    // Counts down in the call that starts the burst as well, so the first caltrop falls about 0.05
    // s later. At most one falls per call, however long the frame.
    delay = std::max(delay - deltaTime, 0.0f);
    if (delay > 0.0f) return;
    --amount;
    delay = sourceDelay;
    DropCaltrop();
    if (amount <= 0) {
        deploying = false;
        amount = sourceAmount;
    }
}

void CaltropDeployerScript::DropCaltrop() {
    Aim(*fireDummy, -fireDummy->Up(), dropProbe);
    Projectiles::AddProjectile(data.projectile, fireDummy->Position(), Vector3::down, hitData,
                               hitData.gameObject, &Sender());
    PlaySound();
    ShowFlash();
}

void TurretDeployerScript::Shoot() {
    Aim(*fireDummy, Vector3::down);
    // Half a unit back from the fire point, against the sender's forward direction.
    const Vector3 behind = fireDummy->Position() - Sender().Forward() * 0.5f;
    Turrets::AddTurret(data.turret, behind, hitData.normal, hitData, hitData.gameObject, &Sender());
    ShowFlash();
    PlaySound();
}

void MiniGunScript::InitializeSpecific() {
    charge = static_cast<float>(Data::shared.At("Weapons").d().At("MiniGun").d().At("charge").i()) / 30.0f;
    barrel = Utils::FindChild(Object(), "MiniGunBarrel");
    if (weaponSFX) {
        weaponSFX->loop = true;
        weaponSFX->SetVolume(0.0f);
        weaponSFX->Play();
    }
}

void MiniGunScript::Fire(bool anAction) {
    const bool hasRounds = vehicleScript && vehicleScript->weapons.ammo.primaryAmmo > 0;
    if (anAction && hasRounds) {
        currentCharge = std::min(charge, currentCharge + deltaTime);
        // Equality is reliable here because std::min returns charge itself once it is reached.
        if (currentCharge == charge) {
            if (weaponSFX) weaponSFX->SetVolume(1.0f);
            if (TakeShot(true)) {
                LaunchProjectile(Spread(fireDummy->Forward(), miniGunSpread));
                ShowFlash();
            }
        }
    } else {
        data.rof = 0.0f;
        // Spins down as fast as it spun up, and a new pull resumes from the speed that is left.
        currentCharge = std::max(0.0f, currentCharge - deltaTime);
        if (weaponSFX) weaponSFX->SetVolume(0.0f);
    }
    // Turns outside both branches, so the barrel also coasts. The speed follows the charge in
    // seconds: a full charge of 10 / 30 gives 5760 * 0.333, about 1920 degrees a second.
    if (barrel) barrel->TurnBy({0.0f, 0.0f, deltaTime * rotationMultiplier * currentCharge});
}
