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
    int currentGear = 1;  // from 1 to maxGear + 1
    int maxGear = 5;
    float currentVolume = 1.0f;  // follows the throttle
    float gearSwitch = 0.0f;     // the share of the target speed at which the next gear engages
    float engineRPM = 0.0f;      // a factor of a few units, not revolutions
    float maxEngineRPM = 8000.0f;
    float pitch = 1.0f;
    bool brakeToggle = true;

private:
    void ShiftGear();
    void SetPitch(const CarScript& aCar);
    void Silence();

    Handle<CarScript> carScript;
};
