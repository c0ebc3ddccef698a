#pragma once

#include "vehicles/controllers/VehicleInputController.h"

// No driver: the vehicle stands with its lights on, or does what a script wrote into these values.
class EmptyVehicleController final : public VehicleInputController {
public:
    void Initialize() override { lights = true; }
    void Reset() override {}
};
