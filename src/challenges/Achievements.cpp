/*
 * Counts progress on the achievements in the user's list and completes those that reach their
 * limit. Both UpdateAchievement overloads find a record, by id or by name, add the amount and pass
 * the record to CheckAchievement, which marks it completed, shows it and saves. The lookups return
 * pointers into the live list, so a write through one changes the profile itself.
 */
#include "challenges/Achievements.h"

#include "engine/base/Log.h"
#include "foundation/User.h"
#include "interface/Interface.h"

namespace {

// The first match in list order wins, so a later record with the same name or id is not reached.
// Null when nothing matches.
template <class Match>
AchievementData* FirstWhere(Match aMatch) {
    for (AchievementData& achievement : User::achievements.achievementsList)
        if (aMatch(achievement)) return &achievement;
    return nullptr;
}

AchievementData* Named(std::string_view aName) {
    return FirstWhere([&](const AchievementData& anAchievement) { return anAchievement.name == aName; });
}

}  // namespace

void Achievements::UpdateAchievement(int anAchievementID, int anAmount) {
    AchievementData* achievement =
        FirstWhere([&](const AchievementData& anAchievement) { return anAchievement.id == anAchievementID; });
    if (!achievement) {
        Log::Info("[Achievements] UpdateAchievement(). No such achievement found. anAchievementID was: {}",
                  anAchievementID);
        return;
    }
    // Progress is added to completed achievements too; CheckAchievement then returns early and
    // leaves the new count unsaved.
    achievement->progress += anAmount;
    Log::Warning("[Achievements] UpdateAchievement(). UPDATED! anAchievementID was: {}", anAchievementID);
    CheckAchievement(*achievement);
}

void Achievements::UpdateAchievement(std::string_view anAchievementName, int anAmount) {
    AchievementData* achievement = Named(anAchievementName);
    if (!achievement) {
        Log::Info("[Achievements] UpdateAchievement(). No such achievement found. anAchievemenName was: {}",
                  anAchievementName);
        return;
    }
    achievement->progress += anAmount;
    Log::Warning("[Achievements] UpdateAchievement(). UPDATED! anAchievementName was: {}", anAchievementName);
    CheckAchievement(*achievement);
}

bool Achievements::CheckAchievement(AchievementData& anAchievement) {
    // This early return keeps the pop-up and the save to one for each completion.
    if (anAchievement.completed) {
        Log::Info("[Achievements] CheckAchievement(). Achievement was already completed. Achievement was: {}",
                  anAchievement.name);
        return true;
    }
    // An amount above 1 can step over the limit: 8 plus 5 makes 13 against a limit of 10, which an
    // equality test would miss.
    if (anAchievement.progress >= anAchievement.limit) {
        Log::Info("[Achievements] CheckAchievement(). Achievement completed. Achievement was: {}",
                  anAchievement.name);
        Log::Info("[Achievements] CheckAchievement(). Process reward: {}. NOT IMPLEMENTED YET!",
                  anAchievement.reward);
        // Set before the save below, so that the saved profile holds the completion.
        anAchievement.completed = true;
        Interface::ShowAchievement(anAchievement.id);
        User::Save();
    }
    return anAchievement.completed;
}

bool Achievements::CheckAchievement(std::string_view anAchievementName) {
    AchievementData* achievement = Named(anAchievementName);
    if (!achievement) {
        Log::Info("[Achievements] UpdateAchievement(). No such achievement found. anAchievemenName was: {}",
                  anAchievementName);
        return false;
    }
    return CheckAchievement(*achievement);
}

// An unknown name counts as not completed, and is not logged.
bool Achievements::IsAchievementCompleted(std::string_view anAchievementName) {
    const AchievementData* achievement = Named(anAchievementName);
    return achievement && achievement->completed;
}

// Null for an unknown name, so callers must test the result.
AchievementData* Achievements::GetAchievement(std::string_view anAchievementName) {
    return Named(anAchievementName);
}

void Achievements::GetSetCheckAllCompletedAchievements() {
    int completed = 0;
    for (const AchievementData& achievement : User::achievements.achievementsList)
        if (achievement.completed) ++completed;
    Log::Info("[Achievements] {} of {} completed", completed, User::achievements.achievementsList.size());
}

// A limit of 10 gives a progress of 9, so the next update by 1 completes the achievement. The
// completed flags stay as they are, and nothing is saved here.
void Achievements::CheatNearlyAllAchievements() {
    for (AchievementData& achievement : User::achievements.achievementsList)
        achievement.progress = achievement.limit - 1;
}
