/*
 * Runs the weapon page around one vehicle: pick-ups go onto its weapons when the page opens, are
 * topped up each frame and come off when it closes. The weapon lists and indices are read once at
 * opening from the profile's choices. Changes to the profile stay in memory here until OnBackClick
 * saves them.
 */
#include "interface/garage/WeaponSelectPanelScript.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/garage/WeaponDragDrop.h"
#include "interface/garage/WeaponPickUp.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A name that is not in the list gives 0, the same as the first entry, and so does an empty list;
// check the size before using the result as an index.
int IndexOf(const std::vector<std::string>& aList, const std::string& aName) {
    const auto found = std::find(aList.begin(), aList.end(), aName);
    return found == aList.end() ? 0 : static_cast<int>(found - aList.begin());
}

}  // namespace

void WeaponSelectPanelScript::InitializeSpecific() {
    // Kept for the life of the page, so that ShutDownSpecific strips the same vehicle that was
    // fitted here.
    vehicleScript = Vehicles::currentVehicle;
    primaryWeapons = UserPrimaryWeapons::GetAllWeapons();
    secondaryWeapons = UserSecondaryWeapons::GetAllWeapons();
    specialWeapons = UserSpecialWeapons::GetAllWeapons();
    const auto& selected = User::progress.selectedWeapons;
    primaryIndex = IndexOf(primaryWeapons, selected.primary);
    secondaryIndex = IndexOf(secondaryWeapons, selected.secondary);
    specialIndex = IndexOf(specialWeapons, selected.special);
    if (vehicleScript) AddWeapon3DButtons(*vehicleScript);
}

void WeaponSelectPanelScript::ShutDownSpecific() {
    if (vehicleScript) RemoveWeapon3DButtons(*vehicleScript);
}

// Weapons mounted since the last frame, by a picker or a drop, become pick-ups too.
void WeaponSelectPanelScript::OnFrame() {
    PanelScript::OnFrame();
    // While a weapon is in the hand nothing is added; one mounted by a drop gets its pick-up in
    // the first frame after the drag icon is gone.
    if (vehicleScript && !WeaponDragIconScript::instance) AddWeapon3DButtons(*vehicleScript);
    if (Settings::gameSpecifics.Cheats) DeveloperKeys();
}

// X unlocks the three weapons now chosen, Y every weapon of the three lists. Names already
// unlocked are skipped, so repeated presses add no duplicates.
void WeaponSelectPanelScript::DeveloperKeys() {
    std::vector<std::string>& unlocked = User::progress.unlockedWeapons;
    const auto unlock = [&](const std::string& aWeapon) {
        if (std::find(unlocked.begin(), unlocked.end(), aWeapon) == unlocked.end())
            unlocked.push_back(aWeapon);
    };
    if (Input::Released(Key::X)) {
        const auto& selected = User::progress.selectedWeapons;
        for (const std::string* weapon : {&selected.primary, &selected.secondary, &selected.special})
            unlock(*weapon);
    }
    if (Input::Released(Key::Y)) {
        for (const auto* list : {&primaryWeapons, &secondaryWeapons, &specialWeapons}) {
            for (const std::string& weapon : *list) unlock(weapon);
        }
    }
}

void WeaponSelectPanelScript::OnBackClick() {
    User::Save();
    Interface::Fade("DefaultIn", [] { Interface::ShowVehicleSelect(); });
    Audio::PlaySFX("Interface/Back");
}
