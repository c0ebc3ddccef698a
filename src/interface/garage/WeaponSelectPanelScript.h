#pragma once

#include <string>
#include <vector>

#include "interface/PanelScript.h"

class VehicleScript;

// The weapon page: the vehicle chosen in vehicle select under the orbit camera, one slot picker for each
// weapon class, and mounting by drag from a picker's icon or from the car itself, where every mounted weapon
// offers itself for pick-up while the page is open. Its back button is bound to `OnBackClick`; the name
// handler does nothing. Leaving saves the profile, which is when stock purchases and choices are kept.
class WeaponSelectPanelScript final : public PanelScript {
public:
    void OnBackClick();

    Handle<VehicleScript> vehicleScript;
    std::vector<std::string> primaryWeapons, secondaryWeapons, specialWeapons;
    int primaryIndex = 0, secondaryIndex = 0, specialIndex = 0;

private:
    void InitializeSpecific() override;
    void ShutDownSpecific() override;
    void OnFrame() override;
    void DeveloperKeys();
};
