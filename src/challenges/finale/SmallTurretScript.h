#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "foundation/Audio.h"
#include "foundation/Layers.h"

class Animator;

// A dome turret on the finale's crawler. Once activated it sleeps 5 s behind its force field, then fires
// volleys of seven shells one second apart with five seconds between volleys, until it is deactivated or
// its object is destroyed. A Shell turret leads a moving car; a Mortar drops its shells where the car is.
class SmallTurretScript : public Behaviour {
public:
    enum class Types { Shell, Mortar };
    NESTED_ENUM_NAMES(Types, Shell, Mortar)
    enum class States { Idle, Sleep, Fire };
    NESTED_ENUM_NAMES(States, Idle, Sleep, Fire)

    void Initialize();
    void Activate();
    void DeActivate();
    void SetState(States aState);
    void Fire();

    bool active = false;
    Types type = Types::Shell;
    States state = States::Sleep;
    Vector3 targetPosition;
    std::string projectileName = "SmallTurretShell";
    LayerMask layerMask = Layers::weaponMask;
    FIELDS(SmallTurretScript, type, projectileName)

    static constexpr int shellsPerVolley = 7;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    Routine AwakeSequence();
    Routine AttackSequence();
    void LookAt();
    void ResetLookAt();

    Handle<SceneObject> smallTurretEye;
    Handle<SceneObject> smallTurretDome;
    Handle<SceneObject> smallTurretCannon;
    Handle<SceneObject> smallTurretForceField;
    Handle<SceneObject> fireDummy;
    Handle<SceneObject> muzzleFlash;
    Handle<SceneObject> target;
    Handle<Animator> animator;
    Audio::Source weaponSFX;
    Quaternion sourceDomeRotation;
    Quaternion sourceCannonRotation;
};
