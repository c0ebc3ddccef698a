#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/scene/Handle.h"

class Dictionary;
class VehicleScript;

// The fire control of a vehicle that the player does not drive: it picks the nearest enemy in reach and
// presses the controller's fire buttons, in bursts with cool-downs between them.
struct VehicleFight {
    enum class States { Idle, Fighting, Cooldown };
    NESTED_ENUM_NAMES(States, Idle, Fighting, Cooldown)

    // In the hard mode this is the entry with "WTH" after its name.
    static const Dictionary& DataEntry(const std::string& aName);

    void Initialize(VehicleScript& aVehicleScript);
    // Leaves a vehicle that the player drives alone.
    void SetEnabled(bool aState);
    void Update();
    void GetTarget(VehicleScript& aVehicleScript);
    bool SpecialAllowed() const;

    bool enabled = false;
    float aggro = 0.0f;           // the chance of fighting on, drawn every frame: 0.9 lasts about ten frames
    float targeting = 0.0f;       // how far the driver moves over into its target's lane
    float coolDown = 0.0f;        // milliseconds in the data, seconds from Initialize on
    float primaryCounter = 2.5f;  // seconds left of a burst
    States state = States::Fighting;
    FIELDS(VehicleFight, enabled, aggro, targeting, coolDown, primaryCounter, state)

    float sourceCoolDown = 0.0f;
    float sourcePrimaryCounter = 0.0f;
    float deltaTime = 0.0f;
    Handle<VehicleScript> myVehicleScript;
    Handle<VehicleScript> targetVehicleScript;
    // The direction to the target along the vehicle's own axes; `left` is positive to the right.
    float forward = 0.0f;
    float left = 0.0f;

private:
    void Fight();
    void FireBehind(float aDistance);
    void FireAhead(float aDistance);
};
