#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/LayerMask.h"
#include "foundation/Layers.h"
#include "vehicles/cameras/ChaseRig.h"

class CarScript;
class Renderer;
class SceneObject;

// The records of the camera modes, each made afresh from the camera's set when its mode starts.
// docs/content/cameras.md says what their keys do.

struct CameraMouseSettings {
    bool invertMouse = false;
    bool mouseLookX = false;
    bool mouseLookY = false;
    Vector2 mouseLookYLimit;  // the lowest and highest pitch
    Vector2 mouseSensitivity{1.0f, 1.0f};
    FIELDS(CameraMouseSettings, invertMouse, mouseLookX, mouseLookY, mouseLookYLimit, mouseSensitivity)

    float x = 0.0f;        // this frame's turn
    float y = 0.0f;        // the pitch
    float storedY = 0.0f;  // the pitch when the drag began
};

struct CameraSettingsFollow {
    bool parentToTarget = false;
    bool useTargetUp = false;
    float targetUpLerp = 0.01f;
    std::string targetName = "None";
    Handle<SceneObject> target;
    Vector3 targetOffset;
    bool useLookAt = true;
    std::string lookAtName = "None";
    Handle<SceneObject> lookAt;  // the look-at anchor's parent
    Vector3 lookAtOffset{0.0f, 1.0f, 0.0f};
    Handle<SceneObject> position;  // the position anchor's parent
    Vector3 positionOffset{0.0f, 1.0f, 1.0f};
    Vector3 lerpMultiplier{15.0f, 15.0f, 15.0f};
    bool lerp = false;
    float fov = 60.0f;
    std::string mouseSettings = "Default";
    bool rayCasting = true;
    FIELDS(CameraSettingsFollow, parentToTarget, useTargetUp, targetUpLerp, targetName, target, targetOffset,
           useLookAt, lookAtName, lookAt, lookAtOffset, position, positionOffset, lerpMultiplier, lerp, fov,
           mouseSettings, rayCasting)

    LayerMask rayCastLayers = MaskOf(Layers::Default, Layers::Turrets, Layers::CameraBlockers);
    Vector3 previousUp = Vector3::up;
    Handle<SceneObject> cameraTarget;
    Handle<SceneObject> cameraLookAt;
    Handle<SceneObject> cameraPosition;
};

struct CameraSettingsMimic {
    // From the data's conventions to the engine's; once, after binding.
    void Convert();

    std::string targetName = "None";
    Handle<SceneObject> target;
    float fov = 60.0f;
    float intSpeed = 100.0f;
    Vector3 position;
    Vector3 rotation;
    FIELDS(CameraSettingsMimic, targetName, target, fov, intSpeed, position, rotation)
};

struct CameraSettingsLookAt {
    std::string targetName = "None";
    Handle<SceneObject> target;
    Vector3 targetOffset;
    std::string lookAtName = "None";
    Handle<SceneObject> lookAt;
    Vector3 lookAtOffset{0.0f, 1.0f, 0.0f};
    float fov = 60.0f;
    FIELDS(CameraSettingsLookAt, targetName, target, targetOffset, lookAtName, lookAt, lookAtOffset, fov)
};

struct CameraSettingsChaseFollowRace {
    void Convert();

    float fov = 0.0f;
    float nitroFov = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;  // turns about the camera's y, into the bend
    float yaw = 0.0f;   // leans about its z
    Vector3 airborneOffset;
    float shakeMultiplier = 0.025f;
    FIELDS(CameraSettingsChaseFollowRace, fov, nitroFov, pitch, roll, yaw, airborneOffset, shakeMultiplier)

    Vector3 airborne;
    Vector3 shakeOffset;
    float shakePerSecond = 0.0f;  // seconds until the next jitter
    float sourceShakePerSecond = 0.0f;
};

struct CameraSettingsChaseFollow {
    void Convert();

    std::string targetName = "None";
    Handle<SceneObject> target;
    float fov = 60.0f;
    float posSpeed = 0.0f;  // kept only so that a snap can restore it
    float rotSpeed = 0.0f;
    float intSpeed = 100.0f;
    bool posPos = true;
    bool rotPos = true;
    bool upDownLock = true;
    Vector3 position;
    Vector3 rotation;
    bool raceView = false;
    // The set's own values, from which the race view works out the ones above every frame.
    float sourceFov = 0.0f;
    Vector3 sourcePosition;
    Vector3 sourceRotation;
    FIELDS(CameraSettingsChaseFollow, targetName, target, fov, posSpeed, rotSpeed, intSpeed, posPos, rotPos,
           upDownLock, position, rotation, raceView, sourceFov, sourcePosition, sourceRotation)

    Handle<CarScript> targetCarScript;
    Handle<SceneObject> pivot;
    Handle<SceneObject> cameraPoint;
    ChaseRig::Memory rig;
    CameraSettingsChaseFollowRace raceViewData;
};

struct CameraSettingsFree {
    float speed = 0.1f;  // per frame
    float mouseMultiplier = 0.35f;
    float fovSpeed = 1.0f;
    float timeScaleSpeed = 0.01f;
    bool lookAtActive = false;
    Handle<SceneObject> lookAtObject;
    Vector3 lookAtPosition;  // in that object's space
    bool showDetails = false;
    float showDetailsDuration = 1.5f;  // counts down while the overlay shows
    FIELDS(CameraSettingsFree, speed, mouseMultiplier, fovSpeed, timeScaleSpeed, lookAtActive, lookAtObject,
           lookAtPosition, showDetails, showDetailsDuration)

    Handle<Renderer> lookAtRenderer;
    bool storedShowDetails = false;

    // What leaving the mode restores.
    float sourceFov = 0.0f;
    float sourceShowDetailsDuration = 0.0f;
    bool sourceCanvasEnabled = false;
    bool cursorLocked = false;
    bool cursorVisible = false;
};
