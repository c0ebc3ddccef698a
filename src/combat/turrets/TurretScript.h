#pragma once

#include "combat/damage/HitData.h"
#include "combat/damage/IDamageable.h"
#include "combat/turrets/TurretData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Layers.h"

class AudioSource;
class MeshCollider;
class RigidBody;
class VehicleScript;

// A turret that a vehicle stood on the road, and the base of every kind. It searches for the first enemy in
// reach, swings towards it and fires from its own ammunition; without one it sweeps while it has shots. It
// dies when its health is gone, or a second after a vehicle runs into it, whatever its health.
class TurretScript : public Behaviour, public IDamageable {
public:
    virtual void Initialize(const TurretData& aTurretData);
    bool Damage(const DamageData& aDamageData) override;
    bool Die(const DamageData& aDamageData) override;
    virtual void SetActive(bool /*aState*/) {}
    virtual void DestroyTurret();

    TurretData data;
    Handle<VehicleScript> vehicleScript;  // the owner
    Handle<VehicleScript> targetVehicleScript;
    bool active = true;
    bool fire = false;

protected:
    virtual void InitializeSpecific() {}
    // Every frame that is not paused.
    virtual void UpdateSpecific() {}
    virtual void Fire(bool /*anAction*/) {}

    // The search and aim that the gun kinds share: it turns `aPart` and fires at what it finds.
    void SearchAndAim(SceneObject& aPart);
    void Aim(SceneObject& aFirePoint, Vector3 aDirection);
    void Shoot(SceneObject& aFirePoint, Vector3 aDirection);
    void Flash(const Handle<SceneObject>& aMuzzleFlash);
    SceneObject* Owner() const;

    Handle<RigidBody> rb;
    Handle<MeshCollider> meshCollider;
    Handle<SceneObject> fireDummy;
    Handle<SceneObject> muzzleFlash;
    bool hitResult = false;
    RayHit rayCastHit;
    LayerMask layerMask = Layers::weaponMask;
    HitData hitData;
    float deltaTime = 0.0f;
    Handle<AudioSource> weaponSFX;
    Handle<SceneObject> lastCollidedBy;
    Handle<SceneObject> lightFlash;

private:
    void OnFrame() final;
    void OnDestroy() override;
    void OnContactBegin(const Contact& aContact) override;
    void CountDownAfterCollision();
    void Leave();
};

// A gatling that spins up to full speed before it fires, and down again when it loses its target.
class MiniGunTurretScript final : public TurretScript {
public:
    void SetActive(bool aState) override;

protected:
    void InitializeSpecific() override;
    void UpdateSpecific() override;
    void Fire(bool anAction) override;

private:
    Handle<SceneObject> turret;
    Handle<SceneObject> barrel;
    float rotationMultiplier = 5760.0f;
};

// A rocket pod whose barrels take turns.
class RocketsTurretScript final : public TurretScript {
public:
    void SetActive(bool aState) override;

protected:
    void InitializeSpecific() override;
    void UpdateSpecific() override;
    void Fire(bool anAction) override;

private:
    Handle<SceneObject> turret;
    std::vector<Handle<SceneObject>> fireDummies;
    std::vector<Handle<SceneObject>> muzzleFlashes;
    std::vector<Handle<AudioSource>> weaponSFXs;
    int currentBarrel = 0;
};

// Charges for a second, then burns a beam for a second while the charge drains; every charge costs a shot.
class LaserTurretScript final : public TurretScript {
public:
    enum class States { Idle, Charge, Fire };

    void SetActive(bool aState) override;

    States state = States::Idle;

protected:
    void InitializeSpecific() override;
    void UpdateSpecific() override;
    void Fire(bool anAction) override;

private:
    void Display();

    Handle<SceneObject> turret;
    Handle<SceneObject> laserBlast;
    Handle<SceneObject> charge;
    Handle<SceneObject> beam;
    Handle<AudioSource> weaponShotSFX;
    float charged = 0.0f;  // seconds
    float percentage = 0.0f;
};
