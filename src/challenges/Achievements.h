#pragma once

#include <string_view>

#include "challenges/AchievementData.h"

// Counts the achievements of the current profile. Completing one shows its pop-up and saves the profile;
// other progress waits for the next save. An unknown name or id is logged and changes nothing.
class Achievements {
public:
    static void UpdateAchievement(int anAchievementID, int anAmount = 1);
    static void UpdateAchievement(std::string_view anAchievementName, int anAmount = 1);

    // Completes it if it has reached its limit, and tells whether it is complete.
    static bool CheckAchievement(AchievementData& anAchievement);
    static bool CheckAchievement(std::string_view anAchievementName);

    static bool IsAchievementCompleted(std::string_view anAchievementName);
    static AchievementData* GetAchievement(std::string_view anAchievementName);
    // For the achievements page as it opens: it walks the list and changes nothing.
    static void GetSetCheckAllCompletedAchievements();
    static void CheatNearlyAllAchievements();
};
