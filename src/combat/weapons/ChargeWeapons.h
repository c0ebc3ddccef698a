#pragma once

#include <vector>

#include "combat/weapons/FlameJet.h"
#include "combat/weapons/WeaponScript.h"
#include "engine/render/ParticleSystem.h"

// What the weapons that charge while the trigger is held share: a charge effect on the muzzle that grows and
// flickers when full, and a hum that sounds while charging.
class ChargeWeaponScript : public WeaponScript {
public:
    enum class States { Idle, Charge, Fire };

    States state = States::Idle;
    float percentage = 0.0f;  // of a full charge

protected:
    // Loads the effect onto the first fire point, with its charge and beam children hidden, and the shot's
    // sound beside the hum.
    void SetUpEffect(const std::string& aBlast, const std::string& aCharge, const std::string& aBeam,
                     const std::string& aShotSound);
    void ShowCharge();
    void Hum(float aVolume);
    void PlayShot();
    // Charges while the trigger is held, by the frame time up to aFullCharge and only while the ammunition
    // covers a shot. True on the frame that a full charge is let go with a fire point to shoot from: the
    // shot's sound has played and its cost is drawn. A short charge is lost; either way the charge restarts.
    bool ReleaseCharge(bool anAction, float& aCharged, float aFullCharge);
    // Turns the beam about its length to face the camera.
    void FaceCamera();

    Handle<SceneObject> laserBlast;
    Handle<SceneObject> charge;
    Handle<SceneObject> beam;
    Handle<AudioSource> weaponShotSFX;
    bool previousAction = false;
};

// Charges for half a second and fires one shot when the trigger is released; a shorter charge is lost.
class EnergyGunScript final : public ChargeWeaponScript {
public:
    void Fire(bool anAction) override;
    void Reset() override;

protected:
    void InitializeSpecific() override;

private:
    float charged = 0.0f;
    static constexpr float fullCharge = 0.5f;  // seconds
};

// Charges one round a second up to its cost, then burns a beam that hurts in every frame for as long as the
// charge drains, thinner and weaker as it goes.
class LaserScript final : public ChargeWeaponScript {
public:
    void Fire(bool anAction) override;
    void Reset() override;

protected:
    void InitializeSpecific() override;

private:
    // A released trigger, or a beam that is burning: spends what was charged.
    void Burn(bool anAction);

    float charged = 0.0f;  // rounds
    float fullCharge = 0.0f;
    float currentDamage = 0.0f;
};

// Charges for 0.4 s and, on release, pierces everything along its ray at once. The beam stays where it was
// fired and fades.
class RailGunScript final : public ChargeWeaponScript {
public:
    void Fire(bool anAction) override;
    void Reset() override;

protected:
    void InitializeSpecific() override;

private:
    void Discharge();
    void FadeBeam();

    Handle<SceneObject> ringsObject;
    Handle<ParticleSystem> rings;
    float charged = 0.0f;
    static constexpr float fullCharge = 0.4f;
    float currentDamage = 0.0f;
    float maxDistance = 0.0f;
    Vector3 maxPosition;
};

// Sprays flame particles while the trigger is held; each particle that touches something deals the weapon's
// damage and dies.
class FlameThrowerScript final : public WeaponScript {
public:
    void Fire(bool anAction) override;

protected:
    void InitializeSpecific() override;

private:
    void OnLateFrame() override;

    FlameJet flameThrowerFlames;
    Handle<AudioSource> weaponBurstSFX;
    bool previousAction = false;
};
