#include "foundation/developer/DeveloperKeys.h"

#include "engine/input/Input.h"
#include "foundation/User.h"
#include "interface/Interface.h"

bool DeveloperKeys::ChordReleased(Key aKey) {
    return Input::Held(Key::LeftControl) && Input::Held(Key::LeftShift) && Input::Released(aKey);
}

int DeveloperKeys::AchievementKeyReleased() {
    static constexpr Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                   Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8,
                                   Key::Digit9, Key::Digit0, Key::Minus,  Key::Equals};
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        if (Input::Released(keys[i])) return i + 1;
    }
    return 0;
}

bool DeveloperKeys::AchievementsPageOpen() {
    return Interface::IsPanelActive("Achievements");
}

void DeveloperKeys::ToggleInterface() {
    Interface::SetVisibility(!Interface::GetVisibility());
}

// Opening a page and redrawing the achievements page are the interface's, which offers neither call yet.
void DeveloperKeys::ToggleDebugPage() {}

void DeveloperKeys::RedrawAchievementsPage() {}

void DeveloperKeys::NearlyCompleteAllAchievements() {
    for (AchievementData& achievement : User::achievements.achievementsList) {
        achievement.progress = achievement.limit - 1;
    }
}

// Without the achievements' completion check, which is not in the tree yet: a completed one shows later.
void DeveloperKeys::AdvanceAchievement(int anId) {
    for (AchievementData& achievement : User::achievements.achievementsList) {
        if (achievement.id == anId) {
            ++achievement.progress;
            return;
        }
    }
}
