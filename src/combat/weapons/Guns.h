#pragma once

#include "combat/weapons/WeaponScript.h"

// The weapons that fire as the base does. They exist so that weapon entries can name them; their character
// comes from the projectile that their entry names.
class CargoRocketsScript final : public WeaponScript {};
class FuelAirRPGsScript final : public WeaponScript {};
class GrenadeLauncherScript final : public WeaponScript {};
class HomingMissilesScript final : public WeaponScript {};
class MissileLauncherScript final : public WeaponScript {};
class RocketLauncherScript final : public WeaponScript {};
class StrikerLauncherScript final : public WeaponScript {};

// A gun whose every shot leaves a little off its axis, and whose sound plays at its own pitch.
class SpreadGunScript : public WeaponScript {
protected:
    void Shoot() override;
};
class MachineGunScript final : public SpreadGunScript {};
class HeavyMachineGunScript final : public SpreadGunScript {};

// Each shot is as many pellets as it costs rounds, in a wide cone.
class ShotGunScript final : public WeaponScript {
protected:
    void Shoot() override;
};

// Lays a mine flat on the surface under the fire point.
class MineLayerScript final : public WeaponScript {
protected:
    void Shoot() override;
};

// Each shot drops a burst of caltrops, one every twentieth of a second. A burst that has begun runs to its
// end whatever the trigger does, and costs its rounds once.
class CaltropDeployerScript final : public WeaponScript {
public:
    void Fire(bool anAction) override;

protected:
    void InitializeSpecific() override;

private:
    void DropCaltrop();

    int amount = 0;  // caltrops left in this burst
    int sourceAmount = 0;
    float delay = 0.05f;
    float sourceDelay = 0.05f;
    bool deploying = false;
};

// Each shot stands a turret of the entry's kind on the ground behind the mount, upright on the slope.
class TurretDeployerScript : public WeaponScript {
protected:
    void Shoot() override;
};
class LaserDeployerScript final : public TurretDeployerScript {};
class MiniGunDeployerScript final : public TurretDeployerScript {};
class RocketsDeployerScript final : public TurretDeployerScript {};

// Spins up while the trigger is held and there are rounds, and fires only at full speed.
class MiniGunScript final : public WeaponScript {
public:
    void Fire(bool anAction) override;

protected:
    void InitializeSpecific() override;

private:
    float charge = 0.333f;  // seconds to full speed
    float currentCharge = 0.0f;
    float rotationMultiplier = 5760.0f;  // degrees a second of the barrel at full speed
    Handle<SceneObject> barrel;
};
