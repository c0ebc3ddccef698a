#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Audio.h"

class Animator;
class VehicleScript;

// The boss of the finale's third fight. Once woken it repeats a 36.2 s cycle: a minigun burst, a rocket
// salvo, a laser sweep, then six seconds with its core exposed, which is the only time the core takes
// damage. Without a current car (a run being replaced) it neither aims nor fires.
class BossTurretScript : public Behaviour {
public:
    enum class States { Idle, Sleep, Exposed, Minigun, Rockets, Laser };
    NESTED_ENUM_NAMES(States, Idle, Sleep, Exposed, Minigun, Rockets, Laser)
    enum class LaserStates { Charge, Fire, DisCharge };

    void Initialize();
    void Activate();
    void DeActivate();
    void SetState(States aState);

    bool active = false;
    bool phase1 = true;
    States state = States::Sleep;
    States initState = States::Sleep;
    LaserStates laserState = LaserStates::Charge;
    Vector3 targetPosition;

    static constexpr float laserChargeLength = 1.5f;
    static constexpr float laserFireLength = 5.0f;
    static constexpr float laserDisChargeLength = 0.4f;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    Routine AwakeSequence();
    Routine AttackSequence();
    Routine Phase1Sequence();
    void ResetRotators() const;
    void SetSpinning(const char* aPath, bool aState) const;
    void FireMinigun(SceneObject& aFireDummy, const Handle<SceneObject>& aMuzzleFlash);
    void FireRocket(SceneObject& aFireDummy);
    void StartLaser();
    void UpdateLaser();
    // Refreshes the target; false without a current car.
    bool Aim(const Handle<SceneObject>& aPart, float aFactor);
    Handle<SceneObject> AttachEffect(const char* aResource, const Handle<SceneObject>& aPoint, float aScale);

    Handle<SceneObject> bossTurretPlatform;
    Handle<SceneObject> bossTurretCore;
    Handle<SceneObject> bossTurretForceField;
    Handle<SceneObject> bossTurretMinigunBase;
    std::array<Handle<SceneObject>, 2> minigunFireDummies;
    std::array<Handle<SceneObject>, 2> minigunMuzzleFlashes;
    std::array<Audio::Source, 2> minigunSFX;
    std::array<Handle<SceneObject>, 2> rocketLaunchers;  // left, right
    Handle<SceneObject> bossTurretLaser;
    Handle<SceneObject> laserFireDummy;
    Handle<SceneObject> charge;
    Handle<SceneObject> beam;
    Audio::Source laserBeamSFX, laserShotSFX, laserBeamChargeSFX, laserBeamDisChargeSFX;
    Handle<SceneObject> target;
    Handle<Animator> animator;
    Quaternion bossTurretCoreSourceRotation;
    float laserCharge = 0.0f;  // seconds charged
    float laserFire = 0.0f;    // seconds fired
    float deltaTime = 0.0f;
};
