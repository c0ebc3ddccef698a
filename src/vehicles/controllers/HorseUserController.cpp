#include "vehicles/controllers/HorseUserController.h"

void HorseUserController::OnFrame() {
    CarUserController::OnFrame();
    // A light press is still used up, so that it cannot wait on the pad for the next car.
    lights = false;
    teamMate1 = teamMate2 = teamMate3 = teamMate4 = false;
}
