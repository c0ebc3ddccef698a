/*
 * Runs the weapons that build up a charge while the trigger is held, and the flame thrower. Each
 * charge weapon's Fire first draws the effect from the charge left by the previous call, then
 * advances or spends it. The energy gun and rail gun share ReleaseCharge and act on the one call
 * where it returns true. The laser keeps its own logic, because its charge drains over many calls
 * while the beam burns. The flame thrower has no charge: Fire emits particles and OnLateFrame lets
 * them do harm.
 */
#include "combat/weapons/ChargeWeapons.h"

#include "challenges/Challenges.h"
#include "combat/damage/Damage.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float missedBeamLength = 100.0f;
constexpr float railGunReach = 150.0f;
constexpr float railGunDamage = 2500.0f;
constexpr float ringSpacing = 10.0f;

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

}  // namespace

void ChargeWeaponScript::SetUpEffect(const std::string& aBlast, const std::string& aCharge,
                                     const std::string& aBeam, const std::string& aShotSound) {
    // Without a fire point nothing is loaded and charge and beam stay null, so the code that draws
    // them tests for that.
    if (fireDummy) {
        laserBlast = Loader::LoadSceneObject(aBlast);
        if (laserBlast) TransformExtensions::ResetToParent(laserBlast, fireDummy);
    }
    charge = laserBlast ? Utils::FindChild(laserBlast, aCharge) : nullptr;
    beam = laserBlast && !aBeam.empty() ? Utils::FindChild(laserBlast, aBeam) : nullptr;
    Show(charge, false);
    Show(beam, false);
    // The hum loops silently from the start; Hum only moves its volume and never starts or stops
    // it.
    if (weaponSFX) {
        weaponSFX->loop = true;
        weaponSFX->SetVolume(0.0f);
        weaponSFX->Play();
    }
    if (fireDummy) weaponShotSFX = Audio::GetSFX3D(aShotSound, fireDummy, 100.0f);
}

void ChargeWeaponScript::ShowCharge() {
    Show(charge, state != States::Idle);
    if (!charge || state == States::Idle) return;
    // A growing charge is scaled by its fraction, so half a charge is half size. A full one jumps
    // at random between 1.01 and about 1.1 on each call.
    const float flicker =
        percentage >= 1.0f ? 1.0f + static_cast<float>(Random::Int(10, 100)) * 0.001f : percentage;
    charge->SetLocalScale(Vector3::one * flicker);
}

void ChargeWeaponScript::Hum(float aVolume) {
    if (weaponSFX) weaponSFX->SetVolume(aVolume);
}

void ChargeWeaponScript::PlayShot() {
    if (weaponShotSFX) weaponShotSFX->Play();
}

bool ChargeWeaponScript::ReleaseCharge(bool anAction, float& aCharged, float aFullCharge) {
    // While state is Fire, even a held trigger falls through to the release part. The charge is
    // zero by then, so the state goes back to Idle and charging can begin on the next call.
    if (anAction && state != States::Fire) {
        state = States::Charge;
        // Needs more rounds than the cost: at a cost of 5, five rounds do not charge and six do.
        if (Ammo() <= data.ammoCost) return false;
        previousAction = true;
        Hum(1.0f);
        // The clamp lands exactly on aFullCharge, which the comparison below relies on: 0.39 plus
        // 0.02 gives 0.4, not 0.41.
        aCharged = std::min(aCharged + deltaTime, aFullCharge);
        return false;
    }
    Hum(0.0f);
    bool released = false;
    if (aCharged != aFullCharge) {
        state = States::Idle;
    } else if (HasFirePoint()) {
        if (previousAction) {
            PlayShot();
            previousAction = false;
            DrawAmmo(data.ammoCost);
        }
        released = true;
    }
    aCharged = 0.0f;
    return released;
}

void ChargeWeaponScript::FaceCamera() {
    const SceneObject* camera = Cameras::activeCamera;
    if (!beam || !camera) return;
    beam->LookAt(camera->Position(), camera->Up());
    // LookAt turns the beam on every axis. Keeping only the local roll points it along the muzzle
    // again, with its face still towards the camera.
    beam->SetLocalEulerAngles({0.0f, 0.0f, beam->LocalEulerAngles().z});
}

void EnergyGunScript::InitializeSpecific() {
    SetUpEffect("Projectiles/EnergyGunBlast_Prefab", "EnergyGunCharge", "", "Weapons/EnergyGunShot");
}

void EnergyGunScript::Fire(bool anAction) {
    percentage = charged / fullCharge;
    ShowCharge();
    if (!ReleaseCharge(anAction, charged, fullCharge)) return;
    state = States::Fire;
    // ReleaseCharge returns true only when there is a fire point, so fireDummy is used here
    // without a test.
    Aim(*fireDummy, fireDummy->Forward());
    Projectiles::AddProjectile(data.projectile, fireDummy->Position(), fireDummy->Forward(), hitData, nullptr,
                               &Sender());
}

void EnergyGunScript::Reset() {
    Show(charge, false);
    charged = 0.0f;
    Hum(0.0f);
}

void LaserScript::InitializeSpecific() {
    SetUpEffect("Projectiles/LaserBlast_Prefab", "LaserCharge", "LaserBeam", "Weapons/LaserShot");
    // The cost in rounds is also the full charge. Charging and burning both move by fullCharge a
    // second, so either takes one second from end to end: at a cost of 20, half a second of
    // charging holds 10 rounds.
    fullCharge = static_cast<float>(data.ammoCost);
}

void LaserScript::Fire(bool anAction) {
    percentage = fullCharge > 0.0f ? charged / fullCharge : 0.0f;
    ShowCharge();
    Show(beam, state == States::Fire);
    if (beam && state == States::Fire) {
        const Vector3 scale = beam->LocalScale();
        // Only the width follows the charge; z is the length, which Burn sets.
        beam->SetLocalScale({percentage, percentage, scale.z});
    }
    // Once the beam burns, a held trigger cannot recharge it: calls go to Burn until the charge is
    // gone and the state is Idle.
    if (anAction && state != States::Fire) {
        state = States::Charge;
        if (static_cast<float>(Ammo()) > fullCharge) {
            previousAction = true;
            Hum(1.0f);
            charged = std::min(charged + fullCharge * deltaTime, fullCharge);
        }
    } else {
        Burn(anAction);
    }
    FaceCamera();
}

void LaserScript::Burn(bool anAction) {
    Hum(0.0f);
    if (charged > 0.0f && HasFirePoint()) {
        // The first burning call pays for the whole beam, in whole rounds: a charge of 7.8 draws
        // 7. Clearing previousAction keeps later calls from paying again.
        if (previousAction) {
            PlayShot();
            previousAction = anAction;
            DrawAmmo(static_cast<int>(charged));
        }
        state = States::Fire;
        // The percentage was taken at the start of Fire, so the damage falls as the charge drains:
        // at half charge, a damage of 10 becomes 5 times the time scale.
        currentDamage = data.damage * percentage * Time::Scale();
        Aim(*fireDummy, fireDummy->Forward());
        if (beam) {
            const Vector3 scale = beam->LocalScale();
            beam->SetLocalScale({scale.x, scale.y, hitResult ? rayCastHit.distance : missedBeamLength});
        }
        if (hitResult) Damage::Object(&Sender(), rayCastHit.object, currentDamage);
        charged = std::max(charged - fullCharge * deltaTime, 0.0f);
    } else {
        state = States::Idle;
    }
}

// Drops the charge without drawing rounds for it. Setting Idle lets a held trigger charge at once
// instead of passing through Burn first.
void LaserScript::Reset() {
    Show(charge, false);
    Show(beam, false);
    charged = 0.0f;
    Hum(0.0f);
    state = States::Idle;
}

void RailGunScript::InitializeSpecific() {
    SetUpEffect("Projectiles/RailGunBlast_Prefab", "RailGunCharge", "RailGunBeam", "Weapons/RailGunShot");
    if (fireDummy) {
        ringsObject = Loader::LoadSceneObject("Projectiles/RailGunRings_Prefab");
        if (ringsObject) TransformExtensions::ResetToParent(ringsObject, fireDummy);
    }
    const Handle<SceneObject> first = ringsObject ? ringsObject->Child(0) : nullptr;
    rings = first ? first->Get<ParticleSystem>() : nullptr;
}

// Narrows the beam by a tenth per unit of time scale. From 0.4 it takes 36 steps at a scale of 1
// to reach 0.01; then it is hidden and returned to the fire point.
void RailGunScript::FadeBeam() {
    if (!beam || !beam->IsActiveSelf()) return;
    const Vector3 scale = beam->LocalScale();
    const float width = scale.y * std::pow(0.9f, Time::Scale());
    beam->SetLocalScale({width, width, scale.z});
    if (width <= 0.01f) {
        beam->SetActive(false);
        if (fireDummy) beam->SetParent(fireDummy);
    }
}

void RailGunScript::Fire(bool anAction) {
    percentage = charged / fullCharge;
    ShowCharge();
    // Runs whatever the trigger does, so the last beam fades while the next shot charges. Coming
    // before Discharge, it leaves a new beam at full width for its first call.
    FadeBeam();
    if (ReleaseCharge(anAction, charged, fullCharge)) Discharge();
}

void RailGunScript::Discharge() {
    state = States::Fire;
    const Challenges::Types challenge = Challenges::currentChallengeData.challengeType;
    // The entry's damage counts only in Boss and Credits challenges; the others use the fixed
    // value.
    currentDamage = challenge == Challenges::Types::Boss || challenge == Challenges::Types::Credits
                        ? data.damage
                        : railGunDamage;
    const Vector3 origin = fireDummy->Position();
    const Vector3 forward = fireDummy->Forward();
    maxDistance = railGunReach;
    maxPosition = origin + forward * railGunReach;
    for (const RayHit& hit : Physics::RayCastAll(Ray(origin, forward), aimLength, layerMask)) {
        Damage::Object(&Sender(), hit.object, currentDamage);
        // Every hit is hurt, but only one at or beyond the reach moves the beam's end: a hit at 40
        // leaves it at 150, while one at 180 stretches it to 180.
        if (hit.distance >= maxDistance) {
            maxDistance = hit.distance;
            maxPosition = hit.point;
        }
    }
    if (rings && ringsObject) {
        // One emitter is moved along the ray and leaves a ring at each stop: a length of 150 gives
        // 15 rings, at 0 to 140.
        const int count = static_cast<int>(maxDistance / ringSpacing);
        for (int i = 0; i < count; ++i) {
            ringsObject->SetPosition(origin + forward * ringSpacing * static_cast<float>(i));
            rings->Emit(1);
        }
        std::span<Particle> particles = rings->Particles();
        const float n = static_cast<float>(particles.size());
        for (size_t i = 0; i < particles.size(); ++i) {
            // Lifetimes rise with the index, so the rings go out one after another: of 15, the
            // first gets 1.0 and the last about 1.47.
            particles[i].remainingLifetime = 1.0f + 0.5f * static_cast<float>(i) / n;
        }
    }
    if (beam) {
        beam->SetActive(true);
        // Off the fire point, the beam no longer moves with the weapon. The position must be set
        // before LookAt, which turns it from where it stands.
        beam->SetParent(Projectiles::parentObject);
        beam->SetPosition(origin);
        beam->LookAt(maxPosition, Vector3::up);
        beam->SetLocalScale({0.4f, 0.4f, maxDistance});
    }
}

void RailGunScript::Reset() {
    Show(charge, false);
    Show(beam, false);
    charged = 0.0f;
    Hum(0.0f);
}

void FlameThrowerScript::InitializeSpecific() {
    if (!fireDummy) return;
    flameThrowerFlames.SetUp(*fireDummy);
    weaponBurstSFX = Audio::GetSFX3D("Weapons/FlamethrowerBurst", fireDummy, 100.0f);
    if (weaponSFX) {
        weaponSFX->loop = true;
        weaponSFX->SetVolume(0.0f);
        weaponSFX->Play();
    }
}

void FlameThrowerScript::Fire(bool anAction) {
    const int rounds = vehicleScript ? vehicleScript->weapons.ammo.primaryAmmo : 0;
    // No vehicle counts as no rounds, and missing flames count as a released trigger. Zeroing rof
    // makes the next spray emit on its first call.
    if (!anAction || data.ammoCost >= rounds || !flameThrowerFlames) {
        flameThrowerFlames.SetEmission(false);
        data.rof = 0.0f;
        if (weaponSFX) weaponSFX->SetVolume(0.0f);
        // A trigger held without enough rounds is remembered as held, so the burst sound waits for
        // a new pull.
        previousAction = anAction;
        return;
    }
    if (!previousAction) {
        if (weaponBurstSFX) weaponBurstSFX->Play();
        previousAction = true;
    }
    if (weaponSFX) weaponSFX->SetVolume(1.0f);
    data.rof -= deltaTime;
    if (data.rof > 0.0f) return;
    DrawAmmo(data.ammoCost);
    flameThrowerFlames.Emit();
    data.rof = data.sourceRof;
}

// Runs whether or not the trigger is held, so that flames already in the air still burn.
void FlameThrowerScript::OnLateFrame() {
    if (vehicleScript) {
        flameThrowerFlames.Burn(Sender(), Sender().Forward(), data.damage, deltaTime, layerMask, hitData);
    }
}
