/*
 * Tracks which new features the player has seen and moves the achievement list between the profile
 * and its own JSON record. The record's key is a name plus the suffix, so "Default" is read from
 * "DefaultAchievementData".
 */
#include "foundation/profile/UserData.h"

#include <algorithm>

#include "foundation/Game.h"
#include "foundation/Utils.h"

namespace {

constexpr std::string_view achievementKeySuffix = "AchievementData";

}  // namespace

void UserDetailsData::AddFeatureSeen(const std::string& aFeature) {
    // A repeat adds no second entry, and a name that Game::details.newFeatures does not hold is
    // dropped without a message.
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
