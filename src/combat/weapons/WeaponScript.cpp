/*
 * Runs a mounted weapon from its setup to its shots. Initialize loads the weapon's data and
 * gathers its fire points, then gives derived kinds their turn. From then on Fire asks TakeShot
 * whether a shot is due and can be paid for, and only then does Shoot aim, launch the projectile
 * and play sound and flash. The count-down runs on deltaTime, which OnFrame stores in each frame
 * that is not paused.
 */
#include "combat/weapons/WeaponScript.h"

#include "combat/effects/Lights.h"
#include "combat/projectiles/ProjectileScript.h"
#include "combat/projectiles/Projectiles.h"
#include "engine/base/Log.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr int lastNumberedFirePoint = 10;
// The fire sound carries this far and is full within the first.
constexpr float soundMinDistance = 15.0f;
constexpr float soundMaxDistance = 50.0f;
constexpr float pitchVariance = 0.15f;

}  // namespace

// The order matters: the fire points are found by weaponName and dressed with what data names, and
// InitializeSpecific comes last so that an override can replace them.
void WeaponScript::Initialize(VehicleScript& aVehicleScript, const std::string& aWeaponName) {
    vehicleScript = aVehicleScript;
    weaponName = aWeaponName;
    data = WeaponData::Load(aWeaponName);
    hitData = HitData{};
    FindFirePoints();
    InitializeSpecific();
}

// The unnumbered dummy is preferred to number 1, and the numbers 2 to 10 follow. A gap does not
// end the search: with 1 and 3 on the model, both are taken.
void WeaponScript::FindFirePoints() {
    Handle<SceneObject> first = Utils::FindChild(Object(), weaponName + "Fire_Dummy");
    if (!first) first = Utils::FindChild(Object(), weaponName + "Fire1_Dummy");
    // An empty path makes AddFirePoint load no flash.
    const std::string flash =
        data.muzzleFlash == "None" ? std::string() : "Effects/MuzzleFlashes/" + data.muzzleFlash + "_Prefab";
    const auto add = [&](SceneObject& aPoint) {
        const Audio::Source sound =
            Audio::GetSFX3D("Weapons/" + data.key, aPoint, 1.0f, 0, soundMinDistance, soundMaxDistance);
        AddFirePoint(aPoint, flash, sound);
    };
    if (first) add(*first);
    for (int n = 2; n <= lastNumberedFirePoint; ++n) {
        if (const Handle<SceneObject> point =
                Utils::FindChild(Object(), fmt::format("{}Fire{}_Dummy", weaponName, n))) {
            add(*point);
        }
    }
}

void WeaponScript::ClearFirePoints() {
    // The flashes were loaded by AddFirePoint, so they are destroyed here; the dummies are only
    // forgotten and stay on the model.
    for (const Handle<SceneObject>& flash : muzzleFlashes) {
        if (flash) flash->Destroy();
    }
    fireDummies.clear();
    muzzleFlashes.clear();
    weaponSFXs.clear();
    fireDummy = nullptr;
    muzzleFlash = nullptr;
    weaponSFX = nullptr;
}

void WeaponScript::AddFirePoint(SceneObject& aPoint, const std::string& aMuzzleFlash, AudioSource* aSound) {
    Handle<SceneObject> flash;
    if (!aMuzzleFlash.empty()) {
        flash = Loader::LoadSceneObject(aMuzzleFlash);
        if (flash) TransformExtensions::ResetToParent(flash, aPoint);
    }
    // All three lists grow together, even by an empty flash or sound, because ShowFlash and
    // PlaySound use one index for the same fire point.
    fireDummies.emplace_back(aPoint);
    muzzleFlashes.push_back(flash);
    weaponSFXs.emplace_back(aSound);
    fireDummy = fireDummies.front();
    muzzleFlash = muzzleFlashes.front();
    weaponSFX = weaponSFXs.front();
}

void WeaponScript::OnFrame() {
    if (Game::state.paused) return;
    deltaTime = Time::Delta();
    UpdateSpecific();
}

void WeaponScript::Fire(bool anAction) {
    if (TakeShot(anAction)) Shoot();
}

// Uses fireDummy unchecked, so a caller must have passed HasFirePoint first, as TakeShot does.
void WeaponScript::Shoot() {
    LaunchProjectile(fireDummy->Forward());
    PlaySound(0, pitchVariance);
    ShowFlash();
}

// Goes through the virtual Fire, so a derived kind receives the release in its own override.
void WeaponScript::Reset() {
    Fire(false);
}

void WeaponScript::DestroyWeapon() {
    Object().Destroy();
}

bool WeaponScript::PeriodElapsed(bool anAction) {
    if (!anAction) {
        data.rof = 0.0f;
        return false;
    }
    // With a period of 0.5 and frames of 0.2 seconds, rof goes 0.3, 0.1, -0.1 and the third frame
    // fires. The overshoot is dropped, as the count restarts at the full 0.5.
    data.rof -= deltaTime;
    if (data.rof > 0.0f) return false;
    data.rof = data.sourceRof;
    return true;
}

bool WeaponScript::TakeShot(bool anAction) {
    if (!anAction) {
        data.rof = 0.0f;
        return false;
    }
    // In the test below DrawAmmo comes last, so that no rounds are spent on a shot that is not yet
    // due or has no fire point to leave from.
    data.rof -= deltaTime;
    // While the rounds are refused the count-down stays run out, so that a reload fires at once.
    if (data.rof > 0.0f || !HasFirePoint() || !DrawAmmo(data.ammoCost)) return false;
    data.rof = data.sourceRof;
    return true;
}

bool WeaponScript::DrawAmmo(int anAmount) {
    return vehicleScript && vehicleScript->weapons.ammo.CanFire(data.type, anAmount);
}

int WeaponScript::Ammo() const {
    return vehicleScript ? vehicleScript->weapons.ammo.GetAmmo(data.type) : 0;
}

bool WeaponScript::HasFirePoint() {
    if (fireDummy) return true;
    if (!reportedNoFirePoint) Log::Error("[WeaponScript] {} has no fire point.", weaponName);
    reportedNoFirePoint = true;
    return false;
}

void WeaponScript::Aim(SceneObject& aFirePoint, Vector3 aDirection, float aRayLength) {
    rayCastHit = Physics::RayCast(Ray(aFirePoint.Position(), aDirection), aRayLength, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    // A miss empties hitData, so that the target of an earlier shot is not handed to the next
    // projectile.
    hitData = hitResult ? Projectiles::RayCastHitToHitData(rayCastHit) : HitData{};
}

Handle<ProjectileScript> WeaponScript::LaunchProjectile(Vector3 aDirection) {
    return LaunchProjectile(*fireDummy, aDirection);
}

Handle<ProjectileScript> WeaponScript::LaunchProjectile(SceneObject& aFirePoint, Vector3 aDirection,
                                                        float aRayLength) {
    Aim(aFirePoint, aDirection, aRayLength);
    return Projectiles::AddProjectile(data.projectile, aFirePoint.Position(), aDirection, hitData,
                                      hitData.gameObject, &Sender());
}

void WeaponScript::ShowFlash(size_t aFirePoint) {
    // A weapon without flashes ends here, so callers need not check first.
    if (aFirePoint >= muzzleFlashes.size() || !muzzleFlashes[aFirePoint]) return;
    SceneObjectExtensions::PlayInChildren(muzzleFlashes[aFirePoint]);
    if (data.lightFlash != "None") Lights::AddLightFlash(data.lightFlash, *muzzleFlashes[aFirePoint]);
}

void WeaponScript::PlaySound(size_t aFirePoint, float aVariance) {
    if (aFirePoint >= weaponSFXs.size() || !weaponSFXs[aFirePoint]) return;
    if (aVariance > 0.0f) {
        AudioSourceExtensions::PlayVariance(weaponSFXs[aFirePoint], aVariance);
    } else {
        weaponSFXs[aFirePoint]->Play();
    }
}

// Needs the vehicle that Initialize sets.
SceneObject& WeaponScript::Sender() const {
    return vehicleScript->Object();
}
