/*
 * Joins key input to the interface and the achievements for the cheat and debug keys. The
 * functions keep no state: the toggles read the present visibility and set its opposite, so they
 * stay right when something else has changed it.
 */
#include "foundation/developer/DeveloperKeys.h"

#include "challenges/Achievements.h"
#include "engine/input/Input.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/achievements/AchievementPanelScript.h"

bool DeveloperKeys::ChordReleased(Key aKey) {
    return Input::Held(Key::LeftControl) && Input::Held(Key::LeftShift) && Input::Released(aKey);
}

int DeveloperKeys::AchievementKeyReleased() {
    // The order gives the id, as the index plus one: Digit0 at index 9 is achievement 10 and
    // Equals at 11 is 12. If two are released in one frame, the earlier one wins.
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

void DeveloperKeys::ToggleDebugPage() {
    Interface::SetPanelActive("Debug", !Interface::IsPanelActive("Debug"));
}

void DeveloperKeys::RedrawAchievementsPage() {
    // Does nothing when the panel script is not found.
    if (const Handle<AchievementsPanelScript> page = Interface::GetPanelScript<AchievementsPanelScript>())
        page->UpdateAllAchievements();
}

void DeveloperKeys::NearlyCompleteAllAchievements() {
    Achievements::CheatNearlyAllAchievements();
}

// Through the same check as a real advance, so that one reaching its limit completes and is announced.
void DeveloperKeys::AdvanceAchievement(int anId) {
    Achievements::UpdateAchievement(anId);
}
