#pragma once

#include "engine/scene/Behaviour.h"
#include "vehicles/Vehicles.h"

// Sits on the vehicles' holder and shows the registry to whoever inspects that object.
class VehiclesScript final : public Behaviour {
public:
    const Vehicles::List& playerVehicles = Vehicles::playerVehicles;
    const Vehicles::List& teamVehicles = Vehicles::teamVehicles;
    const Vehicles::List& aiVehicles = Vehicles::aiVehicles;
    const Vehicles::List& allVehicles = Vehicles::allVehicles;
    const Handle<VehicleScript>& currentVehicle = Vehicles::currentVehicle;
};
