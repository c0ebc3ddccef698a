/*
 * Switches features on or off for a group of vehicles, moves the player between team members, and
 * works out how a locked car is won. The calls that take a Group go through one loop that skips
 * empty handles, so callers needn't check for them. Changes of driver end in SwitchTo, after which
 * the caller records the new currentVehicle. The questions about locked cars read the challenge
 * entries in file order, so moving an entry in the data file can change the numbers they give.
 */
#include <algorithm>

#include "challenges/Achievements.h"
#include "challenges/Challenges.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/physics/CharacterMotor.h"
#include "foundation/Data.h"
#include "foundation/GameInputs.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

template <class Action>
void ForEach(const Vehicles::Group& aGroup, Action anAction) {
    for (const Handle<VehicleScript>& vehicle : aGroup.vehicles) {
        if (vehicle) anAction(*vehicle);
    }
}

// A vehicle that holds no slot counts as slot 0, so a step of 1 from it tries slot 1 first and
// slot 0 last.
int TeamSlotOf(const VehicleScript& aVehicle) {
    for (int i = 0; i < Vehicles::teamSize; ++i) {
        if (Vehicles::teamVehicles[i].Get() == &aVehicle) return i;
    }
    return 0;
}

bool IsAlive(const Handle<VehicleScript>& aVehicle) {
    return aVehicle && !aVehicle->destroyed;
}

// Steps through the team slots from the source's, wrapping round; the fourth step is the source itself.
void SwitchByStep(VehicleScript& aSourceVehicle, int aStep) {
    const int from = TeamSlotOf(aSourceVehicle);
    for (int step = 1; step <= Vehicles::teamSize; ++step) {
        // The inner remainder can be negative for backward steps, so the size is added before the
        // second one: from slot 0 with aStep -1 the first try is -1 + 4 = 3.
        const int slot =
            ((from + aStep * step) % Vehicles::teamSize + Vehicles::teamSize) % Vehicles::teamSize;
        if (const Handle<VehicleScript> target = Vehicles::teamVehicles[slot]; IsAlive(target)) {
            Vehicles::SwitchTo(aSourceVehicle, *target);
            Vehicles::currentVehicle = target;
            return;
        }
    }
    // Reached when no slot holds a living vehicle; the source then keeps the player, as SwitchTo
    // adds the user controller after the AI one.
    Vehicles::SwitchTo(aSourceVehicle, aSourceVehicle);
    Vehicles::currentVehicle = aSourceVehicle;
}

// Calls `aVisit` with each challenge entry of the data file, in file order.
template <class Visit>
void ForEachChallengeEntry(Visit aVisit) {
    for (const auto& [key, entry] : Data::challenges) {
        if (entry.type == DicEntry::EntryType::DICT) aVisit(entry.d());
    }
}

// A missing key or a value of another type counts as no award, so such an entry is passed over.
bool Awards(const Dictionary& anEntry, std::string_view aName) {
    const DicEntry* awards = anEntry.Find("awards");
    if (!awards || awards->type != DicEntry::EntryType::DICT) return false;
    const DicEntry* vehicle = awards->d().Find("vehicle");
    return vehicle && vehicle->type == DicEntry::EntryType::STRING && vehicle->s() == aName;
}

std::string CategoryOf(const Dictionary& anEntry) {
    const DicEntry* name = anEntry.Find("challengeName");
    return name && name->type == DicEntry::EntryType::STRING ? name->s() : std::string();
}

}  // namespace

void Vehicles::SwitchToNextTeamMate(VehicleScript& aSourceVehicle) {
    SwitchByStep(aSourceVehicle, 1);
}

void Vehicles::SwitchToPreviousTeamMate(VehicleScript& aSourceVehicle) {
    SwitchByStep(aSourceVehicle, -1);
}

// An index outside the team, or a slot with an empty or destroyed vehicle, changes nothing: the
// player stays in the source.
void Vehicles::SwitchToTeamMate(VehicleScript& aSourceVehicle, int anIndex) {
    if (anIndex < 0 || anIndex >= teamSize) return;
    if (const Handle<VehicleScript> target = teamVehicles[anIndex]; IsAlive(target)) {
        SwitchTo(aSourceVehicle, *target);
        currentVehicle = target;
    }
}

// The source is dealt with first because both arguments may be the same vehicle: the target's
// lines then have the last word. currentVehicle isn't touched here, so a direct caller must set
// it.
void Vehicles::SwitchTo(VehicleScript& aSourceVehicle, VehicleScript& aTargetVehicle) {
    aSourceVehicle.AddController(Controller::AI);
    aSourceVehicle.fight.SetEnabled(true);
    aTargetVehicle.AddController(Controller::User);
    aTargetVehicle.fight.enabled = false;
    Cameras::UpdateSettings(aTargetVehicle.data.vehicle, aTargetVehicle.vehicle);
}

void Vehicles::Freeze(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.FreezeVehicle(aState); });
}

void Vehicles::AllowInput(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.allowInput = aState; });
}

void Vehicles::SetActive(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.active = aState; });
}

void Vehicles::EnableRace(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.race.enabled = aState; });
}

void Vehicles::EnableFight(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.fight.SetEnabled(aState); });
}

void Vehicles::EnableSound(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.sound.SetEnabled(aState); });
}

void Vehicles::EnableWeapons(bool aState, const Group& aGroup) {
    ForEach(aGroup, [&](VehicleScript& aVehicle) { aVehicle.weapons.SetEnabled(aState); });
}

// Also shows or hides the pad's right button, if the current interface has one; the overload with
// a group leaves the interface alone.
void Vehicles::EnableWeapons(bool aState) {
    EnableWeapons(aState, allVehicles);
    if (const Handle<InterfaceScript> interface = Interface::currentInterface) {
        if (const Handle<GameInputs> pad = interface->gameInput; pad && pad->rightBtView) {
            pad->rightBtView->SetActive(aState);
        }
    }
}

void Vehicles::SetHorseMotor(bool aState) {
    for (const Handle<VehicleScript>& vehicle : allVehicles) {
        if (!vehicle || vehicle->data.vehicle != "Horse") continue;
        if (const Handle<Behaviour> motor = vehicle->Object().Get<CharacterMotor>())
            motor->SetEnabled(aState);
    }
}

void Vehicles::Reward(Cars aCar) {
    const std::string name = EnumName(aCar);
    User::SetupVehicle(name);
    std::vector<std::string>& unlocked = User::progress.unlockedVehicles;
    // A car rewarded again while it is in the list gets no second entry and no COLLECTOR update,
    // but PACKRAT is updated each time.
    if (std::ranges::find(unlocked, name) == unlocked.end()) {
        unlocked.push_back(name);
        User::progress.newVehicles.push_back(name);
        Achievements::UpdateAchievement("COLLECTOR");
    }
    Achievements::UpdateAchievement("PACKRAT");
    Log::Info("[Vehicles] Reward(). Rewarding new: {}", name);
}

// The order of the checks decides the text: team mode speaks first, a hidden car that is still
// locked gives an empty text even if a challenge awards it, and the cars with fixed texts never
// reach the challenges.
std::string Vehicles::GetLockedText(Cars aCar, bool aTeamMode, bool vehicleUnlocked) {
    const std::string name = EnumName(aCar);
    if (aTeamMode && vehicleUnlocked) return "THIS VEHICLE IS ALREADY ON YOUR TEAM";
    const bool hidden = std::ranges::find(hiddenVehicles, name) != hiddenVehicles.end();
    if (hidden && !vehicleUnlocked) return {};
    if (aCar == Cars::Horse || aCar == Cars::Tumbler) return "???";
    if (aCar == Cars::Jester) return "FIND ALL HIDDEN PACKAGES";
    int campaign = 0;
    std::string text;
    bool found = false;
    ForEachChallengeEntry([&](const Dictionary& anEntry) {
        if (found) return;
        const bool isCampaign = CategoryOf(anEntry) == "Campaign";
        // Campaign entries are counted up to the one that awards the car: with campaign, daily,
        // campaign in the file and the award on the third, the text ends in 2.
        if (isCampaign) ++campaign;
        if (!Awards(anEntry, name)) return;
        found = true;
        text = isCampaign ? "COMPLETE CAMPAIGN CHALLENGE " + std::to_string(campaign)
                          : "COMPLETE DAILY CHALLENGE";
    });
    return text;
}

int Vehicles::IsDailyUnlock(Cars aCar) {
    const std::string name = EnumName(aCar);
    int daily = 0;
    int result = -1;
    ForEachChallengeEntry([&](const Dictionary& anEntry) {
        if (CategoryOf(anEntry) != "Daily") return;
        ++daily;
        // The count is raised before the division, so daily entries 1 and 2 give 0 and entries 3
        // to 5 give 1. A later award overwrites an earlier one, and -1 is left when there is none.
        if (Awards(anEntry, name)) result = daily / 3;
    });
    return result;
}
