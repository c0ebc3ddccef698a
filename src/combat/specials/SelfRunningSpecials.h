#pragma once

#include "combat/specials/SpecialWeaponScript.h"
#include "combat/weapons/FlameJet.h"

class DestructibleScript;

// The specials that work by themselves once triggered, while the player keeps driving: activation takes
// over neither the controls, nor the camera, nor the display.
class SelfRunningSpecialScript : public SpecialWeaponScript {
public:
    void Activate() override;
    void Deactivate() override;
};

// Four guns on the sides of the panzer truck that aim at what is near and fire, a thirtieth of a second
// apart.
class AutoGunsScript final : public SelfRunningSpecialScript {
public:
    void Deactivate() override;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;

private:
    Vector3 FindTarget(size_t aGun);
    void FireGun(size_t aGun);

    std::vector<std::string> gunReferences{"Left", "LeftBack", "Right", "RightBack"};
    std::vector<Handle<SceneObject>> guns;
    std::vector<Handle<SceneObject>> locations;
    std::vector<float> rofs;
    std::vector<Quaternion> sourceRotations;
    Handle<VehicleScript> targetVehicle;
    Handle<DestructibleScript> targetDestructible;
};

// Launches five barrels, one each fire period, and then cools down.
class BarrelLauncherScript final : public SelfRunningSpecialScript {
public:
    void Deactivate() override;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;

private:
    int ammo = 5;
    int sourceAmmo = 5;
};

// Flames out of the back for the special's duration.
class FlamerScript final : public SelfRunningSpecialScript {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;

private:
    void OnLateFrame() override;

    FlameJet flameThrowerFlames;
    Handle<AudioSource> weaponBurstSFX;
};
