#pragma once

#include "engine/math/Vector3.h"

// One shake of one camera: a swing along a direction with some noise on top, dying away.
struct CameraShakeData {
    // A zero direction makes `aPower` the reach of the shake, which then points from its source to the
    // camera.
    CameraShakeData(Vector3 aPosition, float aDelay, float aDuration, Vector3 aDirection, float aPower,
                    Vector3 aCameraPosition);

    // Moves the shake on and returns its offset. `aRate` is the number of half swings in its life.
    Vector3 Step(float aDeltaTime, float aRate);
    void ToString() const;

    float delay;
    float duration;
    float sourceDuration;
    float percentage = 0.0f;
    Vector3 position;
    Vector3 direction;
    float distance = 0.0f;
    float power;
};
