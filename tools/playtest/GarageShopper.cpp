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
constexpr int lossesBeforeAChange = 4;  // a car that keeps winning is kept, with the upgrades bought for it

const char* const pickers[] = {"WeaponSelectPrimaryPicker", "WeaponSelectSecondaryPicker",
                               "WeaponSelectSpecialPicker"};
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

void GarageShopper::Visit(int aLossesInARow) {
    try {
        if (aLossesInARow > 0 && aLossesInARow % lossesBeforeAChange == 0)
            ChooseVehicle(aLossesInARow / lossesBeforeAChange);
        ArmVehicle();
        Upgrade();
    } catch (const ActionFailure& failure) {
        fmt::print(stderr, "playtest: shopping cut short: {}\n", failure.what());
    }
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

void GarageShopper::ChooseVehicle(int aChange) {
    const Handle<VehicleSelectPanelScript> page = Interface::GetPanelScript<VehicleSelectPanelScript>();
    if (!page) return;
    const std::string shown = EnumName(page->currentVehicle);
    const int current = PlaceOf(shown);
    const auto& order = Vehicles::vehicleDisplayOrder;
    const int budget = static_cast<int>(static_cast<float>(User::progress.money) * vehicleShare);
    int chosen = -1;
    // The first change goes to the dearest car in reach; later ones try the cars it owns in turn, from the
    // first it had, since a dearer car is not always the one that suits a fight.
    if (aChange == 1) {
        for (int place = static_cast<int>(order.size()) - 1; place >= current + betterBy && chosen < 0;
             --place)
            if (Owned(order[place]) || place * priceStep <= budget) chosen = place;
    } else {
        std::vector<int> owned;
        for (int place = 0; place < static_cast<int>(order.size()); ++place)
            if (Owned(order[place]) && PlaceOf(order[place]) == place && place != current)
                owned.push_back(place);
        if (!owned.empty()) chosen = owned[(aChange - 2) % owned.size()];
    }
    if (chosen < 0) return;
    const std::string vehicle = order[chosen];
    const bool buying = !Owned(vehicle);
    if (!Press(fmt::format("VehicleSelectCar{}Btn", chosen + 1))) return;
    if (buying) {
        if (!WaitFor("VehicleLockedUnlockBtn") || !Press("VehicleLockedUnlockBtn")) return;
        if (!Owned(vehicle)) return;
        ++vehiclesBought;
    }
    fmt::print(stderr, "playtest: drives the {} {}, not the {}\n", vehicle, buying ? "it bought" : "it owns",
               shown);
}

void GarageShopper::ArmVehicle() {
    if (!Interactable("VehicleSelectWeaponsBtn") || !Press("VehicleSelectWeaponsBtn")) return;
    if (!WaitFor("WeaponSelectBackBtn")) return;
    for (const char* picker : pickers) {
        const int budget = static_cast<int>(static_cast<float>(User::progress.money) * weaponShare);
        ArmPicker(picker, budget);
    }
    Press("WeaponSelectBackBtn");
    WaitFor("VehicleSelectRaceBtn");
}

void GarageShopper::ArmPicker(const std::string& aPicker, int aBudget) {
    const Handle<SceneObject> object = Player::Shown(aPicker);
    const Handle<MyWeaponButton> picker = object ? object->Get<MyWeaponButton>() : nullptr;
    if (!picker || picker->IsBossCase() || picker->listWeapons.empty()) return;
    int target = -1;
    for (int index = static_cast<int>(picker->listWeapons.size()) - 1; index >= 0 && target < 0; --index) {
        const std::string& weapon = picker->listWeapons[index];
        const int price = picker->startCost + index * picker->rangeCost;
        if (Suits(*picker, weapon) && (Unlocked(weapon) || price <= aBudget)) target = index;
    }
    if (target < 0) return;
    const std::string weapon = picker->listWeapons[target];
    const bool mounted = Vehicles::currentVehicle && Vehicles::currentVehicle->weapons.HasWeapon(weapon);
    if (picker->currentWeaponIndex == target && !mounted && Unlocked(weapon)) {
        // Stepping onto an unlocked weapon mounts it, so step off it and back.
        const bool atEnd = target + 1 >= static_cast<int>(picker->listWeapons.size());
        Press(aPicker + (atEnd ? "/PreviousBtn" : "/NextBtn"));
    }
    for (int step = 0;
         step < static_cast<int>(picker->listWeapons.size()) && picker->currentWeaponIndex != target; ++step)
        Press(aPicker + (picker->currentWeaponIndex < target ? "/NextBtn" : "/PreviousBtn"));
    if (picker->currentWeaponIndex != target) return;
    if (picker->isLock) {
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
    Press("UpgradeSelectBackBtnText");
    WaitFor("VehicleSelectRaceBtn");
}
