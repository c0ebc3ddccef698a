#pragma once

#include "engine/input/Controls.h"

// What the cheat and debug keys read and reach: the chords, and the interface and achievements they act on.
namespace DeveloperKeys {

// Left Ctrl and Left Shift held while the key is released.
bool ChordReleased(Key aKey);
// 1 to 12 for the keys 1 to 9, 0, minus and equals released this frame; 0 for none.
int AchievementKeyReleased();

bool AchievementsPageOpen();
void ToggleInterface();
void ToggleDebugPage();
void RedrawAchievementsPage();
// One short of its limit, for every achievement of the profile; nothing is checked, saved or shown.
void NearlyCompleteAllAchievements();
// By one, through the achievements' own check, so that one reaching its limit completes and is announced.
void AdvanceAchievement(int anId);

}  // namespace DeveloperKeys
