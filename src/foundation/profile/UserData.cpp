#include "foundation/profile/UserData.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"

namespace {

constexpr std::string_view achievementKeySuffix = "AchievementData";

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
    const auto removed = std::ranges::remove_if(aList, [](int aNumber) { return !IsChallenge(aNumber); });
    if (removed.empty()) return;
    Log::Warning("[User] Load(). {} held {} numbers of no challenge; they are left out.", aName,
                 removed.size());
    aList.erase(removed.begin(), removed.end());
}

}  // namespace

std::string UserDailyChallengeData::Today() {
    const LocalDateTime today = Time::LocalNow();
    return fmt::format("{}/{:02}/{:04}", today.day, today.month, today.year);
}

void UserDetailsData::AddFeatureSeen(const std::string& aFeature) {
    if (HasFeatureSeen(aFeature) ||
        std::ranges::find(Game::details.newFeatures, aFeature) == Game::details.newFeatures.end()) {
        return;
    }
    newFeaturesSeen.push_back(aFeature);
}

bool UserDetailsData::HasFeatureSeen(const std::string& aFeature) const {
    return std::ranges::find(newFeaturesSeen, aFeature) != newFeaturesSeen.end();
}

void UserData::LoadUserAchievementData(const std::string& anAchievementData) {
    achievements =
        Utils::LoadJSON<UserAchievementData>(anAchievementData + std::string(achievementKeySuffix), false);
}

bool UserData::SaveUserAchievementData(const UserAchievementData& anUserAchievementData) {
    // Under the key that LoadUserAchievementData reads, so that a saved list is found again.
    return Utils::SaveJSON(anUserAchievementData.name + std::string(achievementKeySuffix),
                           anUserAchievementData, false);
}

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
