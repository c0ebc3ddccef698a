#pragma once

#include "engine/scene/Behaviour.h"
#include "vehicles/Vehicles.h"

// Whoever drives a vehicle, person or AI, only writes these values; the vehicle turns them into forces and
// shots. The vehicle enables its controller while it may be driven, and a disabled one keeps its last values.
class VehicleInputController : public Behaviour {
public:
    virtual void Initialize() {}
    // Lets go of everything but the lights.
    virtual void Reset();
    // Gives the vehicle back as it was found, and removes the controller.
    virtual void Destroy();

    int playerID = 0;
    Vehicles::Controller type = Vehicles::Controller::Empty;
    float verAxis = 0.0f;    // 1 is full throttle, -1 brake and reverse
    float horAxis = 0.0f;    // 1 is right
    bool autoDrive = false;  // rolls along at a quarter of the speed by itself
    bool verAxisAsBool = false;
    bool horAxisAsBool = false;
    bool drift = false;
    bool primaryFire = false;
    bool secondaryFire = false;
    bool specialFire = false;
    bool lights = false;  // from the player a press that toggles them, from others their state
    bool nextTeamMate = false;
    bool previousTeamMate = false;
    bool teamMate1 = false;
    bool teamMate2 = false;
    bool teamMate3 = false;
    bool teamMate4 = false;
    bool backwardCamera = false;

protected:
    int Order() const override { return HookOrder::controllers; }
};
