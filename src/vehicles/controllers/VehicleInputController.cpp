/*
 * Puts every input except the lights back to neutral, while `playerID` and `type` keep their
 * values; destruction is the component's own.
 */
#include "vehicles/controllers/VehicleInputController.h"

void VehicleInputController::Reset() {
    verAxis = horAxis = 0.0f;
    autoDrive = verAxisAsBool = horAxisAsBool = drift = false;
    primaryFire = secondaryFire = specialFire = false;
    nextTeamMate = previousTeamMate = false;
    teamMate1 = teamMate2 = teamMate3 = teamMate4 = false;
    backwardCamera = false;
}

void VehicleInputController::Destroy() {
    Component::Destroy();
}
