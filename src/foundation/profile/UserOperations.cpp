/*
 * Answers questions about a player's profile and changes it: money, experience, owned vehicles,
 * team, wins and challenges. The functions work on the UserData they are given. Those about levels
 * read Data::levels, where entry n - 1 holds the experience at which level n begins. Those about
 * the garage go through FindOwned to the vehicle and from there to its variants.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/records/VehicleGeneral.h"

namespace {

// The pop-up that announces a vehicle won by winning races with another.
constexpr int vehicleWonAchievement = 99;

int LevelCount() {
    return static_cast<int>(Data::levels.size());
}

// The experience at which a level begins, from 1; 0 before the data is loaded.
int Threshold(int aLevel) {
    return aLevel >= 1 && aLevel <= LevelCount() ? Data::levels[aLevel - 1] : 0;
}

// True when Data::levels[aLevel], the start of level aLevel + 1, can be indexed. Level 0 passes
// too, so XPRequire, which also reads the entry before, rules it out itself.
bool HasNextLevel(int aLevel) {
    return aLevel >= 0 && aLevel < LevelCount();
}

// A template so that a const profile yields a const iterator and a mutable one an iterator to
// write through. The end of vehicles means that the player has no such vehicle.
template <class Profile>
auto FindOwned(Profile& anUserData, std::string_view aVehicleName) {
    auto& owned = anUserData.vehicles;
    return std::ranges::find(owned, aVehicleName, &UserVehicles::vehicleName);
}

}  // namespace

bool User::CanAfford(int anAmount, const UserData& anUserData) {
    if (anUserData.progress.money >= anAmount) return true;
    Log::Info("[UserProgressData] Not enough money!");
    return false;
}

// Nothing bounds the result: a purchase has been checked with CanAfford before it gets here.
void User::UpdateMoney(int anAmount, UserData& anUserData) {
    anUserData.progress.money += anAmount;
    Interface::UpdateProgress();
}

// Counts the thresholds reached and stops at the first one above xp, so the table has to ascend.
// With levels beginning at 0, 100 and 250, an xp of 100 gives 2 and 99 gives 1. The result is 0
// when the table is empty or xp lies below its first entry.
int User::XPToLevel(int xp) {
    int level = 0;
    while (level < LevelCount() && Data::levels[level] <= xp) ++level;
    return level;
}

int User::LevelToXP(int level) {
    // The inner max keeps the upper bound at 1 or more while the table is empty; std::clamp is
    // undefined when its bounds cross.
    return Threshold(std::clamp(level, 1, std::max(LevelCount(), 1)));
}

int User::CalculateLevel(const UserData& anUserData) {
    const int level = XPToLevel(anUserData.progress.XP);
    // Level 0 means that no threshold was reached, as with an empty table; the stored level then
    // stands.
    return level == 0 ? anUserData.progress.level : level;
}

int User::XPToNextLevel(const UserData& anUserData) {
    Log::Warning("[User] XPToNextLevel().");
    const int level = anUserData.progress.level;
    // Index level is the start of the next level, since level itself begins at level - 1. If the
    // next begins at 250, an XP of 180 leaves 70.
    return HasNextLevel(level) ? Data::levels[level] - anUserData.progress.XP : 0;
}

// The width of a level: one that begins at 100 with the next at 250 takes 150. The top level has
// no width and gives 0, which XPToNextLevelRate must test before it divides.
int User::XPRequire(int level) {
    if (level <= 0 || !HasNextLevel(level)) return 0;
    return Data::levels[level] - Data::levels[level - 1];
}

float User::XPToNextLevelRate(const UserData& anUserData) {
    const int level = anUserData.progress.level;
    const int span = XPRequire(level);
    if (span == 0) return 1.0f;  // the top level shows a full bar
    // Progress counts from the start of the level, not from 0: an XP of 160 between 100 and 250
    // gives 60 / 150 = 0.4. The result is not clamped.
    return static_cast<float>(anUserData.progress.XP - Threshold(level)) / static_cast<float>(span);
}

int User::GetUserVehicleCount(std::string_view aVehicleName, const UserData& anUserData) {
    const auto found = FindOwned(anUserData, aVehicleName);
    return found == anUserData.vehicles.end() ? 0 : static_cast<int>(found->mods.size());
}

// Adds a variant to a vehicle already owned, or starts a new entry with no wins. The variant keeps
// the mod it arrives with, so the caller has to number it.
void User::StoreVehicle(const std::string& aVehicleName, UserVehicleData anUserVehicleData,
                        UserData& anUserData) {
    const auto found = FindOwned(anUserData, aVehicleName);
    if (found != anUserData.vehicles.end()) {
        found->mods.push_back(std::move(anUserVehicleData));
        return;
    }
    UserVehicles& added = anUserData.vehicles.emplace_back();
    added.vehicleName = aVehicleName;
    added.mods.push_back(std::move(anUserVehicleData));
}

// Finds the variant by its mod field, not by its position in the list. The pointer leads into the
// profile's own vectors, so don't hold it across StoreVehicle, which can move their elements.
UserVehicleData* User::GetUserVehicleData(std::string_view aVehicleName, int aMod, UserData& anUserData) {
    const auto found = FindOwned(anUserData, aVehicleName);
    if (found == anUserData.vehicles.end()) return nullptr;
    const auto variant = std::ranges::find(found->mods, aMod, &UserVehicleData::mod);
    return variant == found->mods.end() ? nullptr : &*variant;
}

void User::SaveVehicle(const VehicleScript& aVehicleScript, UserData& anUserData) {
    const VehicleData& data = aVehicleScript.data;
    UserVehicleData* variant = GetUserVehicleData(data.key, data.mod, anUserData);
    if (!variant) {
        Log::Error("[User] SaveVehicle(). {} variant {} is not the player's.", data.key, data.mod);
        return;
    }
    // The mod is left alone: it is what the variant was found by.
    variant->name = data.name;
    variant->skin = data.skin;
    variant->upgrades.Clone(data.upgrades);
    variant->weapons.Clone(data.weapons);
}

// Slots count from 1. A variant in no slot gives the team size, the same answer as for the last
// slot; IsOnTeam tells the two apart.
int User::GetTeamPosition(std::string_view aVehicleName, int aMod, const UserData& anUserData) {
    const auto& team = anUserData.progress.team;
    for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
        if (EnumName(team[slot].vehicle) == aVehicleName && team[slot].mod == aMod) return slot + 1;
    }
    return static_cast<int>(team.size());
}

bool User::IsOnTeam(std::string_view aVehicleName, int aMod, const UserData& anUserData) {
    return std::ranges::any_of(anUserData.progress.team, [&](const UserVehicle& aSlot) {
        return EnumName(aSlot.vehicle) == aVehicleName && aSlot.mod == aMod;
    });
}

void User::AddWin(const std::string& aVehicleName, UserData& anUserData) {
    // Stays at its defaults when the shared data has no entry for the vehicle.
    VehicleGeneral general;
    if (const DicEntry* section = Data::vehicles.Find("VehicleGeneral")) {
        if (const DicEntry* entry = section->d().Find(aVehicleName)) {
            general = Utils::ParseDictionaryToClass(entry->d(), VehicleGeneral{});
        }
    }
    const auto found = FindOwned(anUserData, aVehicleName);
    if (found == anUserData.vehicles.end()) return;
    ++found->racesWon;
    // The win is already counted here, whether or not it can unlock anything. A count of 0 must
    // not reach the remainder below, which would divide by it.
    if (general.unlockVehicle.empty() || general.unlockPerWins <= 0) return;
    // With unlockPerWins at 5, the wins 5, 10 and 15 each bring a reward.
    if (found->racesWon % general.unlockPerWins != 0) return;
    if (const auto car = ParseEnum<Vehicles::Cars>(general.unlockVehicle)) {
        Vehicles::Reward(*car);
        Interface::ShowAchievement(vehicleWonAchievement);
    } else {
        Log::Error("[User] AddWin(). {} unlocks \"{}\", which is no vehicle.", aVehicleName,
                   general.unlockVehicle);
    }
}

bool User::SomethingNew(const UserData& anUserData) {
    const UserProgressData& progress = anUserData.progress;
    return !progress.newUpgrades.empty() || !progress.newVehicles.empty() || !progress.newWeapons.empty();
}

// Prefers the challenge unlocked last while it is unopened; once it is opened, or with an empty
// list, the last selected one is returned.
int User::GetLastChallengeIndex(const UserData& anUserData) {
    const UserProgressData& progress = anUserData.progress;
    if (!progress.challenges.empty()) {
        const int newest = progress.challenges.back();
        // The range has to be tested before the number indexes challengeProgress.
        if (newest >= 0 && newest < UserProgressData::challengeCount &&
            progress.challengeProgress[newest].newChallenge) {
            return newest;
        }
    }
    return progress.lastSelectedChallenge;
}
