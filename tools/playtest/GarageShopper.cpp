#include "playtest/GarageShopper.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "combat/weapons/WeaponData.h"
#include "engine/base/Enums.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "interface/garage/WeaponSlotPicker.h"
#include "playtest/Player.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float settle = 0.6f;        // after a press, for the page's fade
constexpr float pageWait = 5.0f;      // for a page to come up
constexpr int priceStep = 10000;      // a vehicle costs its place in the garage's order times this
constexpr int betterBy = 3;           // places in that order that make a change of vehicle worth its upgrades
constexpr float vehicleShare = 0.6f;  // of the money, at most, for a vehicle
constexpr float weaponShare = 0.4f;   // of what is left, at most, for each weapon
constexpr float botRange = 50.0f;     // the bot opens fire from further than the shortest guns reach
constexpr int purchasesAVisit = 10;   // rounds of the upgrade lines

const char* const pickers[] = {"WeaponSelectPrimaryPicker", "WeaponSelectSecondaryPicker"};
const char* const upgradeButtons[] = {"UpgradeSelectEngineBuyBtn", "UpgradeSelectHandlingBuyBtn",
                                      "UpgradeSelectArmorBuyBtn", "UpgradeSelectPrimBuyBtn",
                                      "UpgradeSelectSecBuyBtn"};

bool Interactable(const std::string& aName) {
    const Handle<SceneObject> widget = Player::Shown(aName);
    const Handle<Button> button = widget ? widget->Get<Button>() : nullptr;
    return button && button->interactable;
}

int PlaceOf(const std::string& aVehicle) {
    const auto& order = Vehicles::vehicleDisplayOrder;
    const auto found = std::ranges::find(order, aVehicle);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

bool Owned(const std::string& aVehicle) {
    return std::ranges::find(User::progress.unlockedVehicles, aVehicle) !=
           User::progress.unlockedVehicles.end();
}

bool HasMount(const std::string& aLocation) {
    if (!Vehicles::currentVehicle) return false;
    return std::ranges::any_of(Vehicles::currentVehicle->weapons.weaponLocations,
                               [&](const auto& aPoint) { return aPoint.location == aLocation; });
}

// Whether the bot gets any use from the weapon on the current vehicle.
bool Suits(const MyWeaponButton& aPicker, const std::string& aWeapon) {
    const WeaponData weapon = WeaponData::Load(aWeapon);
    switch (aPicker.weaponType) {
        case Weapons::Types::Primary:
            // The finale's bot holds the trigger down, and these two shoot only as it is let go.
            return weapon.range >= botRange && aWeapon != "EnergyGun" && aWeapon != "RailGun";
        case Weapons::Types::Secondary:
            // Droppers only help a car that has nowhere to put a launcher. Fuel-air rockets leave a burning
            // cloud on the rival's road, which the bot, close on its tail, drives into.
            if (aWeapon == "FuelAirRPGs") return false;
            return weapon.role == Weapons::Roles::Defensive ? !HasMount("front") && HasMount("rear")
                                                            : HasMount("front");
        case Weapons::Types::Special:
            // The bot has no hand for a special: the steered ones and the roof turrets, which hand the car to
            // the AI while the player aims, take it off its quarry; those that run by themselves work behind
            // the car or on one vehicle alone.
            return false;
    }
    return false;
}

bool Unlocked(const std::string& aWeapon) {
    return std::ranges::find(User::progress.unlockedWeapons, aWeapon) != User::progress.unlockedWeapons.end();
}

}  // namespace

void GarageShopper::Visit(const CampaignCoach::Plan& aPlan, const CampaignCoach& aCoach) {
    using Change = CampaignCoach::Change;
    shortOfMoney = false;
    try {
        bool bought = false;
        if (aPlan.change == Change::Vehicle) bought = ChooseDearest();
        if (aPlan.change == Change::WonBefore && aPlan.setup) {
            const int place = PlaceOf(aPlan.setup->vehicle);
            if (place >= 0 && Owned(aPlan.setup->vehicle) && aPlan.setup->vehicle != Current().vehicle)
                Drive(place);
        }
        ArmVehicle(aPlan);
        if (aCoach.WorthUpgrading(aPlan, Current().vehicle, bought)) Upgrade();
        // A dearer car is always something to save for.
        const int dearest = (static_cast<int>(Vehicles::vehicleDisplayOrder.size()) - 1) * priceStep;
        if (static_cast<float>(User::progress.money) * vehicleShare < static_cast<float>(dearest) &&
            !Owned(Vehicles::vehicleDisplayOrder.back()))
            shortOfMoney = true;
    } catch (const ActionFailure& failure) {
        fmt::print(stderr, "playtest: shopping cut short: {}\n", failure.what());
    }
}

CampaignCoach::Setup GarageShopper::Current() {
    CampaignCoach::Setup setup;
    if (const Handle<VehicleSelectPanelScript> page = Interface::GetPanelScript<VehicleSelectPanelScript>())
        setup.vehicle = EnumName(page->currentVehicle);
    if (!Vehicles::currentVehicle) return setup;
    const VehicleWeapons& weapons = Vehicles::currentVehicle->weapons;
    for (const auto* list : {&weapons.front, &weapons.left, &weapons.right, &weapons.top, &weapons.rear})
        for (const std::string& weapon : *list) {
            if (weapon == "None" || weapon.empty()) continue;
            const Weapons::Types type = WeaponData::Load(weapon).type;
            std::string& slot = type == Weapons::Types::Primary ? setup.primary : setup.secondary;
            if (type != Weapons::Types::Special && slot.empty()) slot = weapon;
        }
    return setup;
}

bool GarageShopper::Press(const std::string& aName, float aSettle) {
    // A page that is still fading in covers its own buttons for a moment.
    for (float waited = 0.0f;; waited += settle) {
        if (!Player::Shown(aName)) return false;
        try {
            player.Click(aName);
            player.Frames(aSettle);
            return true;
        } catch (const ActionFailure&) {
            if (waited >= pageWait) throw;
            player.Frames(settle);
        }
    }
}

bool GarageShopper::WaitFor(const std::string& aName) {
    for (float waited = 0.0f; waited < pageWait; waited += settle) {
        if (Player::Shown(aName)) return true;
        player.Frames(settle);
    }
    return false;
}

bool GarageShopper::ChooseDearest() {
    const Handle<VehicleSelectPanelScript> page = Interface::GetPanelScript<VehicleSelectPanelScript>();
    if (!page) return false;
    const int current = PlaceOf(EnumName(page->currentVehicle));
    const auto& order = Vehicles::vehicleDisplayOrder;
    const int budget = static_cast<int>(static_cast<float>(User::progress.money) * vehicleShare);
    for (int place = static_cast<int>(order.size()) - 1; place >= current + betterBy; --place)
        if (Owned(order[place]) || place * priceStep <= budget) return Drive(place);
    return false;
}

bool GarageShopper::Drive(int aPlace) {
    const std::string shown = Current().vehicle;
    const std::string& vehicle = Vehicles::vehicleDisplayOrder[aPlace];
    const bool buying = !Owned(vehicle);
    if (!Press(fmt::format("VehicleSelectCar{}Btn", aPlace + 1))) return false;
    if (buying) {
        if (!WaitFor("VehicleLockedUnlockBtn") || !Press("VehicleLockedUnlockBtn")) return false;
        if (!Owned(vehicle)) return false;
        ++vehiclesBought;
    }
    fmt::print(stderr, "playtest: drives the {} {}, not the {}\n", vehicle, buying ? "it bought" : "it owns",
               shown);
    return buying;
}

void GarageShopper::ArmVehicle(const CampaignCoach::Plan& aPlan) {
    using Change = CampaignCoach::Change;
    if (!Interactable("VehicleSelectWeaponsBtn") || !Press("VehicleSelectWeaponsBtn")) return;
    if (!WaitFor("WeaponSelectBackBtn")) return;
    const bool back = aPlan.change == Change::WonBefore && aPlan.setup;
    const struct {
        const char* picker;
        Change change;
        std::string preferred;
    } slots[] = {{pickers[0], Change::Primary, back ? aPlan.setup->primary : ""},
                 {pickers[1], Change::Secondary, back ? aPlan.setup->secondary : ""}};
    for (const auto& slot : slots) {
        const int budget = static_cast<int>(static_cast<float>(User::progress.money) * weaponShare);
        ArmPicker(slot.picker, budget, slot.preferred, aPlan.change == slot.change ? aPlan.weaponStep : 0);
    }
    Press("WeaponSelectBackBtn");
    WaitFor("VehicleSelectWeaponsBtn");
}

void GarageShopper::ArmPicker(const std::string& aPicker, int aBudget, const std::string& aPreferred,
                              int aStep) {
    const Handle<SceneObject> object = Player::Shown(aPicker);
    const Handle<MyWeaponButton> picker = object ? object->Get<MyWeaponButton>() : nullptr;
    if (!picker || picker->IsBossCase() || picker->listWeapons.empty()) return;
    // What the bot can use and have, the best first.
    std::vector<int> within;
    bool beyond = false;  // a better one than the best within reach
    for (int index = static_cast<int>(picker->listWeapons.size()) - 1; index >= 0; --index) {
        const std::string& weapon = picker->listWeapons[index];
        if (!Suits(*picker, weapon)) continue;
        if (Unlocked(weapon) || picker->startCost + index * picker->rangeCost <= aBudget)
            within.push_back(index);
        else if (within.empty())
            beyond = true;
    }
    shortOfMoney = shortOfMoney || beyond;
    const auto preferred = std::ranges::find(picker->listWeapons, aPreferred);
    if (!aPreferred.empty() && preferred != picker->listWeapons.end() && Unlocked(aPreferred))
        MountAt(aPicker, *picker, static_cast<int>(preferred - picker->listWeapons.begin()));
    else if (!within.empty())
        MountAt(aPicker, *picker, within[std::min<size_t>(static_cast<size_t>(aStep), within.size() - 1)]);
}

void GarageShopper::MountAt(const std::string& aPicker, MyWeaponButton& aButton, int aTarget) {
    const std::string weapon = aButton.listWeapons[aTarget];
    const bool mounted = Vehicles::currentVehicle && Vehicles::currentVehicle->weapons.HasWeapon(weapon);
    if (aButton.currentWeaponIndex == aTarget && !mounted && Unlocked(weapon)) {
        // Stepping onto an unlocked weapon mounts it, so step off it and back.
        const bool atEnd = aTarget + 1 >= static_cast<int>(aButton.listWeapons.size());
        Press(aPicker + (atEnd ? "/PreviousBtn" : "/NextBtn"));
    }
    for (int step = 0;
         step < static_cast<int>(aButton.listWeapons.size()) && aButton.currentWeaponIndex != aTarget; ++step)
        Press(aPicker + (aButton.currentWeaponIndex < aTarget ? "/NextBtn" : "/PreviousBtn"));
    if (aButton.currentWeaponIndex != aTarget) return;
    if (aButton.isLock) {
        const int money = User::progress.money;
        Press(aPicker + "/BuyBtn");
        if (User::progress.money < money) ++weaponsBought;
    }
    const bool now = Vehicles::currentVehicle && Vehicles::currentVehicle->weapons.HasWeapon(weapon);
    fmt::print(stderr, "playtest: {} {}\n", now ? "mounts" : "could not mount", weapon);
}

void GarageShopper::Upgrade() {
    if (!Interactable("VehicleSelectUpgradesBtn") || !Press("VehicleSelectUpgradesBtn")) return;
    if (!WaitFor("UpgradeSelectBackBtnText")) return;
    for (int round = 0; round < purchasesAVisit; ++round) {
        bool bought = false;
        for (const char* line : upgradeButtons) {
            const int money = User::progress.money;
            if (!Interactable(line)) continue;
            Press(line, 0.2f);
            if (User::progress.money < money) {
                bought = true;
                ++upgradesBought;
            }
        }
        if (!bought) break;
    }
    // A line still open after the rounds is one the money ran out on.
    for (const char* line : upgradeButtons) shortOfMoney = shortOfMoney || Interactable(line);
    Press("UpgradeSelectBackBtnText");
    WaitFor("VehicleSelectWeaponsBtn");
}
