#pragma once

#include <string>

class Player;

// Spends the winnings the way a thrifty player would, through the garage's pages alone. From the vehicle
// page, after a run of losses, it drives the dearest vehicle it owns or can well afford, when that is
// clearly better than the one it has, and after more losses tries the others it owns; arms it with the best
// primary and secondary weapons that it has unlocked or can buy (no special: the bot cannot work one),
// leaving the weapons that only work behind the car to cars that have no front mount; and puts what is left
// into upgrades. It ends on the vehicle page again. A widget that is covered or missing ends the visit early,
// never the run.
class GarageShopper {
public:
    explicit GarageShopper(Player& aPlayer) : player(aPlayer) {}

    void Visit(int aLossesInARow);

    int vehiclesBought = 0;
    int weaponsBought = 0;
    int upgradesBought = 0;

private:
    // The change of car that a run of losses calls for, counting from 1.
    void ChooseVehicle(int aChange);
    void ArmVehicle();
    void ArmPicker(const std::string& aPicker, int aBudget);
    void Upgrade();

    // Presses a shown widget, waiting out a fade that covers it, then lets the page settle.
    bool Press(const std::string& aName, float aSettle = 0.6f);
    // Waits a few seconds for a page, by a widget of it.
    bool WaitFor(const std::string& aName);

    Player& player;
};
