#pragma once

#include "combat/specials/SpecialWeaponScript.h"

class DFAMissileScript;
class ParticleSystem;
class RedeemerMissileScript;
class StrikerScript;

// Drops a guided missile from high above the track ahead, which the player then steers from its own view.
// An AI's missile falls ahead of the player's vehicle.
class DFAScript final : public SpecialWeaponScript {
public:
    void Activate() override;
    void Deactivate() override;
    void Launch();

    Handle<DFAMissileScript> dfaMissileScript;
};

// Launches a large guided missile from the roof at once, which the player flies by remote control. The AI's
// launches nothing: it only hides the model and sounds.
class RedeemerScript final : public SpecialWeaponScript {
public:
    void Activate() override;
    void Launch();

    Handle<RedeemerMissileScript> redeemerMissileScript;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;
    void UpdateCoolDown() override;

private:
    Handle<SceneObject> redeemerMissile;  // the model on the launcher while it is ready
};

// The redeemer on a rail of the vehicle: the rail tilts up over three seconds, the missile smokes for two,
// then slides off and flies.
class MobileRedeemerScript final : public SpecialWeaponScript {
public:
    enum class States { Idle, Lift, LaunchDelay, Launch, Upwards, Reset };

    void Activate() override;
    void Deactivate() override;
    void Launch();

    Handle<RedeemerMissileScript> redeemerMissileScript;
    States state = States::Idle;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;
    void UpdateCoolDown() override;

private:
    void UpdateLaunchEffect();
    void TiltRail(float anAngle);

    float liftElapsed = 0.0f;
    float launchElapsed = 0.0f;
    float upwardsElapsed = 0.0f;
    float speed = 0.0f;
    Handle<SceneObject> scudCarrier;
    Handle<SceneObject> scudMissile;
    Vector3 sourcePosition;
    Quaternion sourceRotation;
    Handle<SceneObject> launchEffect;
    Handle<ParticleSystem> smoke;
    Handle<ParticleSystem> sparks;
};

// Sprays strikers out of the back for the whole duration, each a little off line, while the player drives.
class RearStrikerScript final : public SpecialWeaponScript {
public:
    void Activate() override;
    void Deactivate() override;

    Handle<StrikerScript> strikerScript;

protected:
    void InitializeSpecific() override;
    void UpdateActive() override;

private:
    void FireStriker();
};
