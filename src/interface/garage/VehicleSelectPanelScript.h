#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/profile/UserVehicles.h"
#include "interface/PanelScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/records/VehicleData.h"

class SceneObject;
class UiImage;
class UiText;
class VehicleScript;
class ButtonCar;

// The centre of the garage: one real vehicle on "VehicleSelect_Dummy", a grid of every vehicle in display
// order, arrows through the variants the profile owns, and the ways out to weapons, upgrades, a test drive,
// the race or back. In team mode (opened from team select) it edits the team slot `Interface::teamMember`
// instead of the player's own vehicle. A vehicle that is locked, or that already drives in another team slot,
// is shown as a black preview under the "VehicleLocked" panel. The shown vehicle outlives the page: weapon
// and upgrade select work on it as the current vehicle. A car of another team slot shown here is only
// borrowed: it goes back to its own stand when the page moves on, and only a vehicle this page created is
// destroyed.
class VehicleSelectPanelScript final : public PanelScript {
public:
    static inline bool isShoping = false;  // read by vehicle creation: a locked vehicle is drawn black

    void OnNextCar();
    void OnPreviousCar();
    void NextVehicle();
    void PreviousVehicle();
    void ShowVehicle(const std::string& anId);
    void NextMod();
    void PreviousMod();
    void BuildVehicle();
    void VehicleLocked();
    void OnUnlock();
    void UpdateNames();
    void UpdateVehicleButtons(bool aState);
    bool CheckTeamMember() const;

    void OnRaceClick();
    void TestDriveClick();
    void OnVehicalClick();
    void OnWeaponClick();
    void OnBackClick();

    // Money price of a locked vehicle: ten thousand for each place before its first place in the display
    // order.
    static int Price(const std::string& aVehicleName);
    static int DisplayPosition(const std::string& aVehicleName);  // first place; -1 when absent

    Handle<UiText> vehicleNameText;  // "VehicleSelectNameText"
    int modIndex = 1;
    int modCount = 0;
    UserVehicle storedTeamMember;
    Handle<VehicleScript> vehicleScript;
    VehicleData vehicleData;
    Vehicles::Cars currentVehicle = Vehicles::Cars::A7;
    bool locked = false;
    bool vehicleUnlocked = true;
    bool isTeamLock = false;
    // "VehicleSelect" + Weapons, Upgrades, TestDrive, Back, Race + "Btn"; the badges "...NewBadge".
    Handle<SceneObject> weaponsButton, upgradesButton, freeRoamButton, backButton, raceButton;
    Handle<SceneObject> newWeapon, newCar;
    Handle<SceneObject> modButtons;  // "VehicleSelectMods": the variant arrows and count
    Handle<UiText> modText;          // "VehicleSelectModText": "2 / 3"
    std::vector<Handle<ButtonCar>> listBtCars;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeSpecific() override;
    void Select();
    // Puts a shown vehicle away: a team car back on its stand, one this page made destroyed.
    void PutAway(const Handle<VehicleScript>& aVehicle);
    Handle<VehicleScript> Place(bool aTeamFixUp);
    void UpdateModView();
    bool createdHere = false;  // the shown vehicle was created by this page for a preview or a choice
};

// The panel over vehicle select while a locked vehicle is shown: its price, why it is locked, and buying it
// with money or a rewarded ad.
class VehicleLockedPanelScript final : public PanelScript {
public:
    void OnUnlockClick();
    void OnUnlockAdsClick();

    Handle<VehicleSelectPanelScript> vehicleSelect;
    Handle<UiText> headerText, subText, textCost;  // "VehicleLocked" + Header, Sub, Cost + "Text"
    int cost = 0;
    Handle<SceneObject> unlockBt, unlockBtAds;  // "VehicleLockedUnlockBtn", "VehicleLockedAdsBtn"

private:
    void InitializeSpecific() override;
};

// One cell of the vehicle grid. The page's shown vehicle is marked; a locked one carries a padlock.
class ButtonCar final : public Component {
public:
    static inline Handle<ButtonCar> selectedCar;

    void Init(const std::string& anId, VehicleSelectPanelScript& aController);
    void OnUnlockCarClick();
    void DeSelect();

    Color lockedColor{0.16f, 0.18f, 0.22f, 1};
    Color normalColor{0.24f, 0.28f, 0.34f, 1};
    Color selectedColor{0.96f, 0.62f, 0.12f, 1};
    Handle<UiImage> imgBg, icon;   // the cell's own image and its child "Icon"
    Handle<SceneObject> lockView;  // child "Lock"
    std::string carID;
    bool isLock = false;
    bool isSelect = false;
    Handle<VehicleSelectPanelScript> _controller;
};
