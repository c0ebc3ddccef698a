/*
 * Steps through vehicles and their variants and keeps one of them standing in the garage. The
 * arrows and grid cells set currentVehicle and modIndex, then Select() decides between
 * BuildVehicle(), which records the choice in the profile, and VehicleLocked(), which only
 * previews it. Both fill vehicleData, put the old vehicle away and call Place(), which reuses or
 * creates the new one and makes it Vehicles::currentVehicle. The locked flag describes the vehicle
 * on show, so it changes only after the old one has been dealt with. Buying goes through
 * OnUnlock(), which rebuilds the preview as an owned vehicle.
 */
#include "interface/garage/VehicleSelectPanelScript.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "challenges/garage/Containers.h"
#include "challenges/garage/Track0Manager.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "services/AdManager.h"
#include "services/Constant.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/effects/VehicleEffects.h"
#include "vehicles/records/VehicleGeneral.h"

namespace {

// Null when either the named object or the component on it is missing, so a page without some
// widget still opens as long as users of the handle test it.
template <class T>
Handle<T> Widget(const SceneObject& aPage, const std::string& aName) {
    const Handle<SceneObject> object = aPage.FindDescendant(aName);
    return object ? object->Get<T>() : nullptr;
}

void SetLights(const Handle<VehicleScript>& aVehicle, bool aState) {
    if (aVehicle && aVehicle->controller) aVehicle->controller->lights = aState;
}

void GarageTrackView() {
    if (Track0Manager::instance) Track0Manager::instance->TrackView();
}

bool Unlocked(const std::string& aName) {
    const auto& list = User::progress.unlockedVehicles;
    return std::find(list.begin(), list.end(), aName) != list.end();
}

}  // namespace

int VehicleSelectPanelScript::DisplayPosition(const std::string& aVehicleName) {
    const auto& order = Vehicles::vehicleDisplayOrder;
    const auto found = std::find(order.begin(), order.end(), aVehicleName);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

int VehicleSelectPanelScript::Price(const std::string& aVehicleName) {
    // An absent name has position -1, which is raised to 0 and gives a price of 0, the same as the
    // first in the order. The fourth name has position 3 and costs 30000.
    return std::max(DisplayPosition(aVehicleName), 0) * 10000;
}

void VehicleSelectPanelScript::OnEnable() {
    PanelScript::OnEnable();
    isShoping = true;
}

void VehicleSelectPanelScript::OnDisable() {
    PanelScript::OnDisable();
    isShoping = false;
}

void VehicleSelectPanelScript::InitializeSpecific() {
    const SceneObject& page = Object();
    vehicleNameText = Widget<UiText>(page, "VehicleSelectNameText");
    modText = Widget<UiText>(page, "VehicleSelectModText");
    modButtons = page.FindDescendant("VehicleSelectMods");
    weaponsButton = page.FindDescendant("VehicleSelectWeaponsBtn");
    upgradesButton = page.FindDescendant("VehicleSelectUpgradesBtn");
    freeRoamButton = page.FindDescendant("VehicleSelectTestDriveBtn");
    backButton = page.FindDescendant("VehicleSelectBackBtn");
    raceButton = page.FindDescendant("VehicleSelectRaceBtn");
    newWeapon = page.FindDescendant("VehicleSelectWeaponsNewBadge");
    newCar = page.FindDescendant("VehicleSelectUpgradesNewBadge");

    // The page takes over the vehicle that is already current and builds nothing on opening. With
    // none, the fields keep their earlier values.
    vehicleScript = Vehicles::currentVehicle;
    if (vehicleScript) {
        vehicleData = vehicleScript->data;
        // A key that matches no enum value falls back to A7 instead of leaving the page without a
        // vehicle.
        currentVehicle = ParseEnum<Vehicles::Cars>(vehicleData.key).value_or(Vehicles::Cars::A7);
        modIndex = vehicleData.mod;
    }
    modCount = User::GetUserVehicleCount(EnumName(currentVehicle));
    locked = false;
    isTeamLock = false;
    vehicleUnlocked = Unlocked(EnumName(currentVehicle));
    if (newWeapon) newWeapon->SetActive(!User::progress.newWeapons.empty());
    if (newCar) newCar->SetActive(!User::progress.newUpgrades.empty());
    if (raceButton) raceButton->SetActive(!Interface::teamMode);
    if (Interface::teamMode && Interface::teamMember >= 1 && Interface::teamMember <= Vehicles::teamSize) {
        // Team slots count from 1 and the array from 0, so slot 1 is read from index 0; the range
        // test above keeps the subtraction from wrapping.
        storedTeamMember = User::progress.team[static_cast<std::size_t>(Interface::teamMember - 1)];
    }
    UpdateNames();
    if (Track0Manager::instance) Track0Manager::instance->VehicleSelectView();

    listBtCars = page.GetAllInChildren<ButtonCar>(SceneObject::Search::IncludeInactive);
    // Must be cleared before the loop below, because Init() sets it for the cell of the current
    // vehicle.
    ButtonCar::selectedCar = nullptr;
    // Cells and vehicles are paired up to the shorter list. With 12 cells and 10 vehicles, cells 0
    // to 9 are filled and 10 and 11 hidden; with more vehicles than cells, the surplus can be
    // reached by the arrows only.
    const std::size_t filled = std::min(listBtCars.size(), Vehicles::vehicleDisplayOrder.size());
    for (std::size_t i = 0; i < filled; ++i) listBtCars[i]->Init(Vehicles::vehicleDisplayOrder[i], *this);
    for (std::size_t i = filled; i < listBtCars.size(); ++i) listBtCars[i]->Object().SetActive(false);

    for (const Handle<VehicleScript>& other : Vehicles::allVehicles) {
        if (other != vehicleScript) SetLights(other, false);
    }
    UpdateModView();
}

void VehicleSelectPanelScript::OnNextCar() {
    NextVehicle();
    Audio::PlaySFX("Interface/Select");
}

void VehicleSelectPanelScript::OnPreviousCar() {
    PreviousVehicle();
    Audio::PlaySFX("Interface/Select");
}

void VehicleSelectPanelScript::NextVehicle() {
    const auto& order = Vehicles::vehicleDisplayOrder;
    if (order.empty()) return;
    // Wraps at the end: among ten vehicles, position 9 gives 10, which becomes 0. A vehicle
    // missing from the order has position -1 and so moves on to the first.
    const int next = DisplayPosition(EnumName(currentVehicle)) + 1;
    ShowVehicle(order[next >= static_cast<int>(order.size()) ? 0 : static_cast<std::size_t>(next)]);
}

void VehicleSelectPanelScript::PreviousVehicle() {
    const auto& order = Vehicles::vehicleDisplayOrder;
    if (order.empty()) return;
    // Position 0 gives -1 and a missing vehicle gives -2; both wrap to the last entry. The early
    // return on an empty order keeps size() - 1 from underflowing.
    const int previous = DisplayPosition(EnumName(currentVehicle)) - 1;
    ShowVehicle(order[previous < 0 ? order.size() - 1 : static_cast<std::size_t>(previous)]);
}

// Both the enum value and the data record are checked before any field changes, so a refused name
// leaves the selection whole.
void VehicleSelectPanelScript::ShowVehicle(const std::string& anId) {
    const auto car = ParseEnum<Vehicles::Cars>(anId);
    const DicEntry* records = Data::vehicles.Find("VehicleData");
    if (!car || !records || !records->d().Find(anId)) {
        // A data error: the page stays on the vehicle it shows rather than failing half-way.
        Log::Error("[VehicleSelectPanelScript] No vehicle record for {}.", anId);
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    currentVehicle = *car;
    // Variants count from 1. modCount still belongs to the old vehicle here; BuildVehicle() or
    // VehicleLocked() counts again.
    modIndex = 1;
    vehicleUnlocked = Unlocked(anId);
    Select();
}

void VehicleSelectPanelScript::NextMod() {
    Log::Info("[VehicleSelectPanelScript] NextMod");
    // Stops at the last owned variant without wrapping. For a vehicle that is not owned the count
    // is below 1, so this returns as well.
    if (modIndex >= modCount) return;
    ++modIndex;
    Select();
}

void VehicleSelectPanelScript::PreviousMod() {
    Log::Info("[VehicleSelectPanelScript] PreviousMod");
    // The lower end is held at 1, and being there already skips the rebuild.
    const int previous = std::max(modIndex - 1, 1);
    if (previous == modIndex) return;
    modIndex = previous;
    Select();
}

bool VehicleSelectPanelScript::CheckTeamMember() const {
    return storedTeamMember.vehicle == currentVehicle && storedTeamMember.mod == modIndex;
}

void VehicleSelectPanelScript::Select() {
    // In team mode a variant is barred when another slot holds it. CheckTeamMember() exempts the
    // edited slot's own choice: with slot 2 holding variant 1, stepping to variant 2 and back to 1
    // must not find that car taken by its own slot.
    isTeamLock =
        Interface::teamMode && !CheckTeamMember() && User::IsOnTeam(EnumName(currentVehicle), modIndex);
    if (vehicleUnlocked && !isTeamLock) {
        BuildVehicle();
    } else {
        VehicleLocked();
    }
    UpdateNames();
}

void VehicleSelectPanelScript::PutAway(const Handle<VehicleScript>& aVehicle) {
    if (!aVehicle) return;
    // A car that drives in another team slot than the one edited here is only borrowed: it returns to its
    // stand, so that the team keeps all four cars.
    const bool borrowed = aVehicle->data.isTeamMember &&
                          (!Interface::teamMode || aVehicle->data.teamPosition != Interface::teamMember);
    // While slot 2 is edited, a car of slot 3 goes back to "TeamSelect3_Dummy" with its lights
    // off, but the car of slot 2 itself is destroyed. Outside team mode every team car counts as
    // borrowed.
    if (borrowed) {
        aVehicle->Relocate(VehicleScript::RelocateTypes::Dummy,
                           "TeamSelect" + std::to_string(aVehicle->data.teamPosition) + "_Dummy");
        SetLights(aVehicle, false);
    } else {
        aVehicle->DestroyVehicle();
    }
    // Keeps the global handle from naming a vehicle that is no longer on show; Place() sets it
    // again.
    if (Vehicles::currentVehicle == aVehicle) Vehicles::currentVehicle = nullptr;
}

// Creation reads vehicleData, so the caller must fill that for the current vehicle and variant
// first. VehicleLocked() passes false, which keeps a mere preview from being written into the
// edited team slot.
Handle<VehicleScript> VehicleSelectPanelScript::Place(bool aTeamFixUp) {
    const std::string name = EnumName(currentVehicle);
    Handle<VehicleScript> placed = Vehicles::GetAvailableVehicle(name, modIndex);
    if (!placed) {
        placed = Vehicles::Create(Challenges::selectedChallengeData, vehicleData, Vehicles::Controller::Empty,
                                  "VehicleSelect_Dummy", true);
    } else if (aTeamFixUp) {
        placed->Relocate(VehicleScript::RelocateTypes::Dummy, "VehicleSelect_Dummy");
    }
    // Only in team mode does the shown car take the edited slot, and there it always does.
    if (placed && aTeamFixUp && Interface::teamMode && Interface::teamMember >= 1 &&
        Interface::teamMember <= Vehicles::teamSize) {
        placed->data.isTeamMember = true;
        placed->data.teamPosition = Interface::teamMember;
        Vehicles::teamVehicles[static_cast<std::size_t>(Interface::teamMember - 1)] = placed;
    }
    Vehicles::currentVehicle = placed;
    return placed;
}

void VehicleSelectPanelScript::BuildVehicle() {
    if (Interface::IsPanelActive("VehicleLocked")) Interface::SetPanelActive("VehicleLocked", false);
    UpdateVehicleButtons(true);
    const std::string name = EnumName(currentVehicle);
    // Loaded before Place(), which builds from it. The team marks are added to this copy below, so
    // that a newly created car carries them from the start.
    vehicleData = Vehicles::GetUserVehicle(name, modIndex, !Interface::teamMode);
    const UserVehicle choice{currentVehicle, modIndex};
    const bool slotInRange = Interface::teamMember >= 1 && Interface::teamMember <= Vehicles::teamSize;
    if (Interface::teamMode && slotInRange) {
        // Only the profile in memory changes here. Saving is left to OnUnlock() and to the race,
        // test drive and back buttons.
        storedTeamMember = choice;
        User::progress.team[static_cast<std::size_t>(Interface::teamMember - 1)] = choice;
        vehicleData.isTeamMember = true;
        vehicleData.teamPosition = Interface::teamMember;
    } else if (!Interface::teamMode) {
        User::progress.vehicle = choice;
    }
    // The shown vehicle may be the one chosen again (a variant step back onto it): keep it then. A locked
    // preview never stays, not even of the same car just bought: it was built bare, without paint or weapons.
    const Handle<VehicleScript> previous = vehicleScript;
    const bool same = !locked && previous && previous->data.key == name && previous->data.mod == modIndex;
    if (!same) PutAway(previous);
    vehicleScript = same ? previous : Place(true);
    // Place() did not run for a vehicle that is kept, so the global handle is set here instead.
    if (same) Vehicles::currentVehicle = previous;
    if (!locked) SetLights(vehicleScript, true);
    modCount = User::GetUserVehicleCount(name);
    // Cleared this late because the test for keeping the vehicle and the one for its lights both
    // ask about the vehicle shown before this call.
    locked = false;
    UpdateModView();
}

// Leaves the choice in the profile and storedTeamMember untouched, which is what lets
// OnBackClick() return to the last real choice.
void VehicleSelectPanelScript::VehicleLocked() {
    if (!Interface::IsPanelActive("VehicleLocked")) Interface::SetPanelActive("VehicleLocked", true);
    UpdateVehicleButtons(false);
    PutAway(vehicleScript);
    const std::string name = EnumName(currentVehicle);
    vehicleData = Vehicles::GetUserVehicle(name, modIndex, !Interface::teamMode);
    vehicleScript = Place(false);
    locked = true;
    // A variant held by another team-mate is owned all the same: the arrows stay, so that the player can
    // step on to one that is free.
    modCount = User::GetUserVehicleCount(name);
    UpdateModView();

    const Handle<VehicleLockedPanelScript> panel = Interface::GetPanelScript<VehicleLockedPanelScript>();
    if (!panel) return;
    // The panel acts on what is stored here: its buy button charges this cost and then calls back
    // into this page, so both are renewed for each vehicle previewed.
    panel->vehicleSelect = this;
    panel->cost = Price(name);
    if (panel->textCost) panel->textCost->text = InterfaceHelper::FormatMoney1(panel->cost);
    if (panel->headerText)
        panel->headerText->text =
            Vehicles::GetLockedText(currentVehicle, Interface::teamMode, vehicleUnlocked);
    const int position = DisplayPosition(name);
    if (panel->unlockBt) panel->unlockBt->SetActive(!isTeamLock);
    // The ad is offered for positions 0 to 4. The fifth vehicle, at 40000, can be had either way,
    // and the sixth, at 50000, for money only. A car held by another slot is already owned, so it
    // gets neither button.
    if (panel->unlockBtAds) panel->unlockBtAds->SetActive(!isTeamLock && position < 5);
    const int day = Vehicles::IsDailyUnlock(currentVehicle);
    if (panel->subText) {
        // A day below 1 means there is no date to announce, and the line is hidden.
        panel->subText->Object().SetActive(day >= 1);
        if (day >= 1) {
            panel->subText->text =
                Interface::teamMode && User::GetUserVehicleCount(name) >= 1
                    ? "COLLECT ANOTHER " + ToUpper(name) + " IF YOU NEED ONE"
                    : "THE " + ToUpper(InterfaceHelper::AddOrdinal(day)) + " OF EACH MONTH";
        }
    }
}

void VehicleSelectPanelScript::OnUnlock() {
    Vehicles::Reward(currentVehicle);
    // Stores the reward, and after a purchase the reduced balance, before any rebuilding starts.
    User::Save();
    if (Interface::IsPanelActive("VehicleLocked")) Interface::SetPanelActive("VehicleLocked", false);
    if (auto* car = dynamic_cast<CarScript*>(vehicleScript.Get())) car->UpdateMat();
    if (vehicleScript && vehicleScript->effects) vehicleScript->effects->RefreshShadow();
    vehicleUnlocked = true;
    UpdateNames();
    // The locked flag is still set at this point, so BuildVehicle() replaces the bare preview even
    // though key and variant match.
    BuildVehicle();
    // BuildVehicle() has just written the new vehicle as the choice, which the first save could
    // not contain.
    User::Save();
    Containers::Build();
}

void VehicleSelectPanelScript::UpdateNames() {
    if (!vehicleNameText) return;
    // The enum name stands in when the section or the vehicle's entry is missing.
    std::string shown = EnumName(currentVehicle);
    if (const DicEntry* section = Data::vehicles.Find("VehicleGeneral")) {
        if (const DicEntry* entry = section->d().Find(shown)) {
            shown = Utils::ParseDictionaryToClass(entry->d(), VehicleGeneral{}).displayName;
        }
    }
    vehicleNameText->text = ToUpper(shown);
}

void VehicleSelectPanelScript::UpdateModView() {
    // The arrows only matter for a vehicle owned more than once.
    if (modButtons) modButtons->SetActive(modCount > 1);
    // An unowned vehicle has a count of 0, and the lower limit of 1 makes it read "1 / 1" instead
    // of "1 / 0".
    if (modText) modText->text = std::to_string(modIndex) + " / " + std::to_string(std::max(modCount, 1));
}

void VehicleSelectPanelScript::UpdateVehicleButtons(bool aState) {
    // Back stays: in team mode every vehicle may be locked or held by another slot, and the page must still
    // be left.
    for (const Handle<SceneObject>& button : {weaponsButton, upgradesButton, freeRoamButton, raceButton}) {
        if (button) button->SetActive(aState);
    }
    if (backButton) backButton->SetActive(true);
}

void VehicleSelectPanelScript::OnRaceClick() {
    User::Save();
    // The callback captures nothing, so it does not depend on this page still being there when the
    // fade runs it.
    Interface::Fade("DefaultIn", [] { Interface::ShowLoading(); });
    Audio::PlaySFX("Interface/Select");
    GarageTrackView();
    if (AdManager::instance) AdManager::instance->ShowAdUnit("race");
    Marloft::Constant::LogAnalyticsEvent("Click_Race");
}

void VehicleSelectPanelScript::TestDriveClick() {
    User::Save();
    Interface::Fade("DefaultIn", [] { Interface::StartFreeRoam(); });
    Audio::PlaySFX("Interface/Select");
    if (AdManager::instance) AdManager::instance->ShowAdUnit("race");
    SetLights(vehicleScript, false);
    GarageTrackView();
    Marloft::Constant::LogAnalyticsEvent("Click_TestDrive");
}

void VehicleSelectPanelScript::OnVehicalClick() {
    Interface::Fade("DefaultIn", [] { Interface::ShowUpgradeSelect(); });
    Audio::PlaySFX("Interface/Select");
    Marloft::Constant::LogAnalyticsEvent("Click_UpgradeVehicle");
}

void VehicleSelectPanelScript::OnWeaponClick() {
    Interface::Fade("DefaultIn", [] { Interface::ShowWeaponSelect(); });
    Audio::PlaySFX("Interface/Select");
    Marloft::Constant::LogAnalyticsEvent("Click_UpgradeWeapon");
}

void VehicleSelectPanelScript::OnBackClick() {
    // A locked preview never leaves the page: the vehicle last chosen for the slot, or the player's own,
    // comes back first.
    if (locked) {
        // Calls BuildVehicle() directly and sets the lock flags by hand, since a recorded choice
        // needs no new test by Select(). That also closes the locked panel and makes the restored
        // vehicle current before the profile is saved.
        const UserVehicle chosen = Interface::teamMode ? storedTeamMember : User::progress.vehicle;
        currentVehicle = chosen.vehicle;
        modIndex = chosen.mod;
        vehicleUnlocked = true;
        isTeamLock = false;
        BuildVehicle();
        UpdateNames();
    }
    User::Save();
    if (Interface::teamMode) {
        Interface::Fade("DefaultIn", [] { Interface::ShowTeamSelect(); });
    } else {
        Interface::Fade("DefaultIn", [] { Interface::ShowChallengeSelect(); });
    }
    Audio::PlaySFX("Interface/Back");
    GarageTrackView();
}
