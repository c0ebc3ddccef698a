#pragma once

#include "vehicles/controllers/CarUserController.h"

// The player's hands on a horse whose data does not call it a car, and so asks for a controller of its own
// name. It reads the same touch pad as a car's, with the horse's differences: the drift button jumps, there
// are no lights to switch, and only the next and previous team-mate actions mean anything to a rider.
class HorseUserController final : public CarUserController {
private:
    void OnFrame() override;
};
