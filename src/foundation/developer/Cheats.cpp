/*
 * Polls the developers' keys on each Update and hands the work to DeveloperKeys. Cheats and Debugs
 * have separate flags, and each does nothing until its own Initialize has run.
 */
#include "foundation/developer/Cheats.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "foundation/developer/DeveloperKeys.h"

void Cheats::Initialize() {
    if (initialized) return;
    initialized = true;
    Log::Info("[Cheats] Available...");
}

void Cheats::Update() {
    if (!initialized) return;
    if (DeveloperKeys::ChordReleased(Key::I)) DeveloperKeys::ToggleInterface();
    if (!DeveloperKeys::AchievementsPageOpen()) return;
    if (Input::Released(Key::Backspace)) DeveloperKeys::NearlyCompleteAllAchievements();
    const int id = DeveloperKeys::AchievementKeyReleased();
    if (id > 0) DeveloperKeys::AdvanceAchievement(id);
    // Comes after the changes above, so that the redrawn page already shows them.
    if (Input::AnyKeyHeld()) DeveloperKeys::RedrawAchievementsPage();
}

void Debugs::Initialize() {
    if (initialized) return;
    initialized = true;
    Log::Info("[Debugs] Available...");
}

void Debugs::Update() {
    if (initialized && DeveloperKeys::ChordReleased(Key::Z)) DeveloperKeys::ToggleDebugPage();
}
