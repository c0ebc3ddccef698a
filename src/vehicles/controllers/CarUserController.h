#pragma once

#include "vehicles/controllers/VehicleInputController.h"

class CarScript;

// The player's hands. It reads the touch pad, which keys and game pads also press, and uses up its one-shot
// presses.
class CarUserController : public VehicleInputController {
public:
    void Initialize() override;

protected:
    void OnFrame() override;

private:
    void ReadTouchPad();
    void ReadTeamActions();

    Handle<CarScript> carScript;
};
