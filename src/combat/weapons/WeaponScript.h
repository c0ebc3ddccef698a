#pragma once

#include "combat/damage/HitData.h"
#include "combat/weapons/WeaponData.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Layers.h"

class AudioSource;
class ProjectileScript;

// A mounted weapon, and the base of every kind. By itself it is a plain gun: one projectile per fire period
// from its first fire point while the trigger is held. The vehicle's mounts call Fire in every frame.
class WeaponScript : public Behaviour {
public:
    void Initialize(VehicleScript& aVehicleScript, const std::string& aWeaponName);

    virtual void Fire(bool anAction);
    // The vehicle's weapons were switched off, or it died.
    virtual void Reset();
    // The vehicle was reloaded.
    virtual void ReloadOverride() {}
    virtual void DestroyWeapon();

    WeaponData data;
    Handle<VehicleScript> vehicleScript;
    std::string weaponName;

protected:
    virtual void InitializeSpecific() {}
    // In every frame that is not paused.
    virtual void UpdateSpecific() {}
    // One shot that is due and paid for.
    virtual void Shoot();

    // Counts the fire period down and restarts it when it has run out. A release clears it, so that the next
    // press fires at once. The second form also draws the rounds, and waits while there are too few.
    bool PeriodElapsed(bool anAction);
    bool TakeShot(bool anAction);
    bool DrawAmmo(int anAmount);
    int Ammo() const;

    // Logs, the first time, that the model lacks one.
    bool HasFirePoint();
    // Aims a ray from the fire point and launches the weapon's projectile at what it meets. The ray's
    // result stays in hitData.
    Handle<ProjectileScript> LaunchProjectile(Vector3 aDirection);
    Handle<ProjectileScript> LaunchProjectile(SceneObject& aFirePoint, Vector3 aDirection,
                                              float aRayLength = aimLength);
    // Only the ray, kept in hitResult, rayCastHit and hitData.
    void Aim(SceneObject& aFirePoint, Vector3 aDirection, float aRayLength = aimLength);
    // The muzzle flash's particles and the weapon's light flash, at one fire point.
    void ShowFlash(size_t aFirePoint = 0);
    // With a pitch of 1 less a random number within the variance; a missing sound is skipped.
    void PlaySound(size_t aFirePoint = 0, float aVariance = 0.0f);
    SceneObject& Sender() const;

    // The first of each list, or none.
    Handle<SceneObject> fireDummy;
    Handle<SceneObject> muzzleFlash;
    Handle<AudioSource> weaponSFX;
    // One entry for each fire point; a flash or a sound may be none.
    std::vector<Handle<SceneObject>> fireDummies;
    std::vector<Handle<SceneObject>> muzzleFlashes;
    std::vector<Handle<AudioSource>> weaponSFXs;
    float deltaTime = 0.0f;
    LayerMask layerMask = Layers::weaponMask;
    bool hitResult = false;
    RayHit rayCastHit;
    HitData hitData;

    static constexpr float aimLength = 5000.0f;

    // Replace the fire points that the model has, for guns that are part of the vehicle.
    void ClearFirePoints();
    void AddFirePoint(SceneObject& aPoint, const std::string& aMuzzleFlash, AudioSource* aSound);

private:
    void OnFrame() final;
    void FindFirePoints();

    bool reportedNoFirePoint = false;
};
