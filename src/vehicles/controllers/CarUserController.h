#pragma once

#include "vehicles/controllers/VehicleInputController.h"

class CarScript;

// The player's hands. It reads the touch pad, which keys and game pads also press, and uses up its one-shot
// presses.
class CarUserController final : public VehicleInputController {
public:
    void Initialize() override;

private:
    void OnFrame() override;
    void ReadTouchPad();
    void ReadTeamActions();

    Handle<CarScript> carScript;
};
