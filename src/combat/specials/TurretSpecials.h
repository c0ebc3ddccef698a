#pragma once

#include "combat/specials/SpecialWeaponScript.h"

class CoverControllerScript;

// A turret on the roof mount that the player swings and tilts while the car drives on under AI; an AI
// vehicle's swings towards the player's vehicle and fires whenever it may. On one vehicle each the turret
// is mounted facing backwards, with a limited swing, and may hide behind a cover that opens while it works.
// The four members differ only by the values of their Member.
class RoofTurretScript : public SpecialWeaponScript {
public:
    enum class Cover { None, Doors, Curtains };
    enum class ShakeKind { Backwards, Random };

    struct Member {
        const char* body;
        const char* tiltingPart;  // empty: the body tilts
        const char* hiddenMountVehicle;
        Cover cover;
        float turnLimit;  // on the hidden mount, degrees either way
        float aiSwing;    // of the way to the aim, each frame
        float aiTiltMin, aiTiltMax;
        float rayLength;
        bool soundPerPoint;
        ShakeKind shake;
        float shakePower;
    };

    void Activate() override;
    void Deactivate() override;

protected:
    explicit RoofTurretScript(const Member& aMember) : member(aMember) {}

    void InitializeSpecific() override;
    void ControlSpecialWeaponUser() override;
    void ControlSpecialWeaponAI() override;
    void FireProjectile(bool anAction) override;

private:
    bool OnHiddenMount() const;
    void ClampTurn();
    SceneObject& TiltingPart() const;

    const Member& member;
    Handle<SceneObject> barrelsHolder;
    Quaternion sourceRotation;
    Quaternion sourceRotationBarrelsHolder;
    Handle<CoverControllerScript> coverController;
    float horRot = 0.0f;
    float verRot = 0.0f;
};

class RoofTurretFlakScript final : public RoofTurretScript {
public:
    RoofTurretFlakScript();
};
class RoofTurretMachineGunScript final : public RoofTurretScript {
public:
    RoofTurretMachineGunScript();
};
class RoofTurretRocketsScript final : public RoofTurretScript {
public:
    RoofTurretRocketsScript();
};
class RoofTurretStickyMinesScript final : public RoofTurretScript {
public:
    RoofTurretStickyMinesScript();
};

// The tank's own turret as a cannon, with a barrel that kicks back at every shot and runs back out.
class MainGunScript final : public SpecialWeaponScript {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;
    void ControlSpecialWeaponUser() override;
    void ControlSpecialWeaponAI() override;
    void FireProjectile(bool anAction) override;

private:
    void ReturnBarrel();

    Handle<SceneObject> turretBase;
    Handle<SceneObject> turretGun;
    Quaternion turretSourceRotation;
    Vector3 turretGunSourcePosition;
    Quaternion turretBaseSourceRotation;
    float duration = 0.0f;  // since the last shot
    float sourceDuration = 0.3f;
    Vector3 offsetPosition{0.0f, 0.0f, 1.0f};
    Vector3 localPosition;
};
