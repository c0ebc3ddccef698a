#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Handle.h"

class CarScript;
class Collider;
struct Contact;
class SceneObject;

// What a vehicle shows and sounds while it drives: shadow, nitro flames, skid marks and drift smoke, contact
// sparks and scrapes, and its lamps. It also measures the model's height above the ground, which the car
// keeps as its vertical offset. A plain record that the vehicle owns; the car's frame update drives it.
class VehicleEffects {
public:
    VehicleEffects();
    ~VehicleEffects();

    // The horse switches off what it has no use for first.
    void Initialize(CarScript& aCarScript, SceneObject& aVehicleObject);
    // `aWheelOnGroundArray` holds 1 for each wheel on the ground; `aBrake` is not used.
    void Update(bool aDrift, bool aNitro, bool aBrake, const std::vector<int>& aWheelOnGroundArray,
                float aCurrentSpeedPerc);
    void UpdateLightEffects(bool aFrontState, bool aRearState);

    bool shadow = true;
    bool skidMarks = true;
    bool driftSmoke = true;
    bool reflections = true;
    bool lightsOn = false;  // the front lights
    RayHit rayCastHit;      // the last hit of the down ray
};
