#pragma once

#include "engine/scene/Behaviour.h"

class VehicleScript;

// Brings a destroyed vehicle back after a delay. It lives on the vehicles' holder, because the vehicle itself
// is inactive while it waits.
class VehicleRespawnScript final : public Behaviour {
public:
    // Hides the vehicle at once. A negative delay never respawns.
    void Initialize(VehicleScript& aVehicleScript, float aTimeInMS);

private:
    void OnFrame() override;

    Handle<VehicleScript> vehicleScript;
    float timeUntilRespawn = 5.0f;  // real seconds, so slow motion does not delay it
};
