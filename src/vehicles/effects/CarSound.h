#pragma once

#include "engine/scene/Handle.h"

class AudioSource;
class CarScript;

// A car's three loops, idling, driving and skidding, mixed every frame from its speed and throttle. The
// driving loop's pitch follows a gearbox that exists only for the ear.
class CarSound {
public:
    void Initialize(CarScript& aCarScript);
    void Update();
    void SetEnabled(bool aState) { enabled = aState; }
    void Destroy();

    bool enabled = true;
    Handle<AudioSource> driftSound;
    Handle<AudioSource> idleSound;
    Handle<AudioSource> drivingSound;
    int currentGear = 1;

private:
    void ShiftGear();
    float Pitch() const;

    Handle<CarScript> carScript;
    float currentVolume = 1.0f;
    float gearSwitch = 0.0f;  // the share of the target speed at which the next gear engages
    float engineRPM = 0.0f;
};
