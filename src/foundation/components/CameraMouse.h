#pragma once

#include "engine/scene/Behaviour.h"

// Orbits its object, a camera, around a target while the left mouse button drags, and lets the orbit coast
// to a stop. The wheel moves it nearer or farther, within limits.
class CameraMouseDrag final : public Behaviour {
public:
    Handle<SceneObject> target;
    float distance = 5.0f;
    float xSpeed = 120.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;  // degrees of pitch
    float yMaxLimit = 80.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;
    float smoothTime = 2.0f;
    FIELDS(CameraMouseDrag, target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit, distanceMin, distanceMax,
           smoothTime)

    float rotationYAxis = 0.0f;
    float rotationXAxis = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;

    // Beyond a whole turn either way an angle starts again from 0.
    static float ClampAngle(float anAngle, float aMin, float aMax);

private:
    void OnStart() override;
    void OnLateFrame() override;
};

// Keeps its object looking at a target and circling it in the direction the mouse last moved.
class CameraMouseRotate final : public Behaviour {
public:
    Handle<SceneObject> target;
    float RotationSpeed = 1.0f;
    bool mLeft = true;
    FIELDS(CameraMouseRotate, target, RotationSpeed, mLeft)

private:
    void OnFrame() override;
};
