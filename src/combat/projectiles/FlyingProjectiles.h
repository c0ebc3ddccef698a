#pragma once

#include "combat/projectiles/ProjectileScript.h"

class RigidBody;
class VehicleScript;

// Kinds that fly exactly as the base does; entries name them for their models and effects.
class RocketScript final : public ProjectileScript {};
class RoofTurretRocketScript final : public ProjectileScript {};
class ShellScript final : public ProjectileScript {};

// Flies along its own nose and turns it to follow the slope below, keeping its height.
class MissileScript final : public ProjectileScript {
protected:
    void Step() override;
};

// A rocket that leaves nose-up, a little off line, and arcs down.
class StrikerScript final : public ProjectileScript {
public:
    float rotateSpeed = 90.0f;  // degrees a second that the nose sinks

protected:
    void InitializeSpecific() override;
    void Step() override;
};

// A rocket that hurts nothing itself: where it ends it leaves a cloud of fuel that ignites.
class FuelAirRPGScript final : public ProjectileScript {
public:
    void DoDamage(Vector3 aPosition, SceneObject* aTarget) override;

protected:
    void Explode() override;
};

// Sticks to what it hits, blinks ever faster, and goes off two seconds later. The host takes the direct
// damage; when the host goes first, it goes off at once without.
class RoofTurretStickyMineScript final : public ProjectileScript {
public:
    enum class States { Flying, Stuck };

    void GetStuck(SceneObject& aTarget, Vector3 aNormal);

    States state = States::Flying;

protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    void Blink();

    Handle<SceneObject> glowOff;
    Handle<SceneObject> glowOn;
    float explosionDelay = 2.0f;
};

// Sticks to what it hits and lifts it with a burst that weakens every frame, then goes off.
class CargoRocketScript final : public ProjectileScript {
public:
    enum class States { Flying, Cargo };

    void AttachTo(SceneObject& aTargetObject, Vector3 aHitNormal);
    void DestroyProjectile(bool aDisperseEffect) override;

    States state = States::Flying;

protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    Handle<RigidBody> targetRb;
    Handle<SceneObject> burst;
    float burstPower = 0.0f;
    float burstDecay = 0.0f;
    float burstLife = 0.0f;
};

// Skims over the ground, growing, and pulses out damage and a push around itself three times a second.
class EnergyBallScript final : public ProjectileScript {
public:
    void BlastRigidBodies();

protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    Handle<SceneObject> energyShock;
    float shockDelay = 0.0f;  // seconds of shrinking blasts left
    float shockCounter = 0.0f;
    float extraScale = 0.0f;
    float pulseScale = 0.0f;
    float pulseScaleDrag = 0.0f;
    float blastMultiplier = 0.0f;
};

// Rises from its launcher for three quarters of a second, then hunts the first vehicle in range ahead.
class HomingMissileScript final : public ProjectileScript {
public:
    enum class States { Launching, Flying };

    Handle<VehicleScript> GetTargetVehicle() const;

    States state = States::Launching;
    float searchRange = 25.0f;

protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    Handle<VehicleScript> ownerVehicle;
    float launchSpeed = 0.0f;
    float elapsed = 0.0f;
};
