/*
 * Adds the vehicle scripts and the four controllers to the component registry, then calls on the
 * cameras' and parts' share, so that one call from outside makes both sets of types known.
 */
#include "vehicles/VehiclesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehicleRespawnScript.h"
#include "vehicles/VehiclesScript.h"
#include "vehicles/controllers/CarAIController.h"
#include "vehicles/controllers/CarUserController.h"
#include "vehicles/controllers/EmptyVehicleController.h"
#include "vehicles/controllers/HorseUserController.h"

void RegisterVehiclesComponents() {
    // Controllers are chosen by name: the model's or "Car", the kind, and "Controller".
    ComponentRegistry::Add<CarScript, VehiclesScript, VehicleRespawnScript, CarUserController,
                           HorseUserController, CarAIController, EmptyVehicleController>();
    RegisterCameraAndPartComponents();
}
