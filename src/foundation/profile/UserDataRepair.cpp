#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/Data.h"
#include "foundation/profile/UserData.h"

// A stored profile is the player's own file, and the game indexes with some of its numbers. Those that would
// reach outside what they index go back to their defaults; everything else stays as stored.

namespace {

bool IsChallenge(int aNumber) {
    return aNumber >= 0 && aNumber < UserProgressData::challengeCount;
}

// Puts a value that the game would index with back to its default, and says so.
void Restore(int& aValue, bool anInRange, int aDefault, std::string_view aName) {
    if (anInRange) return;
    Log::Warning("[User] Load(). {} {} is out of range; it becomes {}.", aName, aValue, aDefault);
    aValue = aDefault;
}

void KeepChallenges(std::vector<int>& aList, std::string_view aName) {
    const size_t removed = std::erase_if(aList, [](int aNumber) { return !IsChallenge(aNumber); });
    if (removed == 0) return;
    Log::Warning("[User] Load(). {} held {} numbers of no challenge; they are left out.", aName, removed);
}

}  // namespace

void UserData::Repair() {
    UserProgressData& p = progress;
    Restore(p.level, p.level >= 1 && p.level <= Data::levelCount, 1, "level");
    Restore(p.XP, p.XP >= 0, 0, "XP");
    Restore(p.challenge, IsChallenge(p.challenge), 0, "challenge");
    Restore(p.lastSelectedChallenge, IsChallenge(p.lastSelectedChallenge), 1, "lastSelectedChallenge");
    Restore(p.dailyChallenge,
            p.dailyChallenge >= 1 && p.dailyChallenge <= UserProgressData::dailyChallengeCount, 1,
            "dailyChallenge");
    KeepChallenges(p.challenges, "challenges");
    if (p.challenges.empty()) p.challenges = UserProgressData().challenges;
    KeepChallenges(p.dareDevilChallenges, "dareDevilChallenges");
    Restore(p.vehicle.mod, p.vehicle.mod >= 1, 1, "vehicle.mod");
    for (size_t slot = 0; slot < p.team.size(); ++slot) {
        Restore(p.team[slot].mod, p.team[slot].mod >= 1, static_cast<int>(slot) + 1, "team mod");
    }
    for (UserVehicles& owned : vehicles) {
        for (size_t i = 0; i < owned.mods.size(); ++i) {
            Restore(owned.mods[i].mod, owned.mods[i].mod >= 1, static_cast<int>(i) + 1, "mod");
            Restore(owned.mods[i].skin, owned.mods[i].skin >= 1, 1, "skin");
        }
    }
}
