/*
 * Shows the last three seconds before the weapons go hot, then closes the page at zero. Only a
 * boss fight goes on from there to open the game mode panel and call Lap for the current vehicle.
 */
#include "interface/hud/CountDownWeapons.h"

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "engine/ui/UiText.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void CountDownWeapons::WeaponsCountDown(int aSecond) {
    if (aSecond >= 1 && aSecond <= 3) {
        if (controller) controller->SetPanelActive("CountdownWeapons", true);
        if (textCountDown) textCountDown->text = fmt::format("{} SEC TO WEAPONS HOT", aSecond);
        return;
    }
    // Any other value, such as 4 or -1, leaves the page as it is.
    if (aSecond != 0) return;
    if (controller) controller->SetPanelActive("CountdownWeapons", false);
    if (Challenges::currentChallengeData.challengeType != ChallengeTypes::Boss) return;
    Interface::ShowGameModePanel();
    if (Vehicles::currentVehicle) Vehicles::currentVehicle->race.Lap();
}
