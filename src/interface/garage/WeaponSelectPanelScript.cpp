#include "interface/garage/WeaponSelectPanelScript.h"

#include <algorithm>

#include "foundation/Audio.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "vehicles/Vehicles.h"

namespace {

int IndexOf(const std::vector<std::string>& aList, const std::string& aName) {
    const auto found = std::find(aList.begin(), aList.end(), aName);
    return found == aList.end() ? 0 : static_cast<int>(found - aList.begin());
}

}  // namespace

void WeaponSelectPanelScript::InitializeSpecific() {
    vehicleScript = Vehicles::currentVehicle;
    primaryWeapons = UserPrimaryWeapons::GetAllWeapons();
    secondaryWeapons = UserSecondaryWeapons::GetAllWeapons();
    specialWeapons = UserSpecialWeapons::GetAllWeapons();
    const auto& selected = User::progress.selectedWeapons;
    primaryIndex = IndexOf(primaryWeapons, selected.primary);
    secondaryIndex = IndexOf(secondaryWeapons, selected.secondary);
    specialIndex = IndexOf(specialWeapons, selected.special);
}

void WeaponSelectPanelScript::OnBackClick() {
    User::Save();
    Interface::Fade("DefaultIn", [] { Interface::ShowVehicleSelect(); });
    Audio::PlaySFX("Interface/Back");
}
