#pragma once

#include <string>

#include "playtest/CampaignCoach.h"

class MyWeaponButton;
class Player;

// Spends the winnings the way a thrifty player would, through the garage's pages alone, on what the coach
// plans. From the vehicle page it drives the car of a set-up that won before, or the dearest car it owns or
// can well afford when that is clearly better than the one it has; arms it with the best primary and
// secondary weapons that it has unlocked or can buy (no special: the bot cannot work one), or those of the
// set-up it goes back to, or ones further down the list when the plan asks for another weapon, leaving the
// weapons that only work behind the car to cars that have no front mount; and puts what is left into
// upgrades when the coach finds them worth it. It ends on the vehicle page again. A widget that is covered or
// missing ends the visit early, never the run.
class GarageShopper {
public:
    explicit GarageShopper(Player& aPlayer) : player(aPlayer) {}

    void Visit(const CampaignCoach::Plan& aPlan, const CampaignCoach& aCoach);
    // The car on the vehicle page and the weapons mounted on it.
    static CampaignCoach::Setup Current();
    // Whether the last visit left something it wanted for want of money: a better weapon, a dearer car or
    // an upgrade.
    bool ShortOfMoney() const { return shortOfMoney; }

    int vehiclesBought = 0;
    int weaponsBought = 0;
    int upgradesBought = 0;

private:
    // Drives the dearest car in reach that is clearly better than this one; true if it bought it.
    bool ChooseDearest();
    // Drives the car at this place of the garage's order, buying it if need be; true if it bought it.
    bool Drive(int aPlace);
    void ArmVehicle(const CampaignCoach::Plan& aPlan);
    // Steps to a weapon and mounts it: `aPreferred` when it is unlocked, or else the best the bot can use
    // that is unlocked or within the budget, passing over `aStep` of them.
    void ArmPicker(const std::string& aPicker, int aBudget, const std::string& aPreferred, int aStep);
    void MountAt(const std::string& aPicker, MyWeaponButton& aButton, int aTarget);
    void Upgrade();

    // Presses a shown widget, waiting out a fade that covers it, then lets the page settle.
    bool Press(const std::string& aName, float aSettle = 0.6f);
    // Waits a few seconds for a page, by a widget of it.
    bool WaitFor(const std::string& aName);

    Player& player;
    bool shortOfMoney = false;
};
