/*
 * Sets the cheat, debug and language options and starts cheats or changes the language where
 * needed.
 */
#include "foundation/settings/GameSpecificsData.h"

#include "foundation/KLocalization.h"
#include "foundation/developer/Cheats.h"

void GameSpecificsData::SetCheats(bool anOn) {
    Cheats = anOn;
    // The leading :: is needed because Cheats alone names the field here.
    if (anOn) ::Cheats::Initialize();
}

void GameSpecificsData::SetDebugMode(bool anOn) {
    DebugMode = anOn;
}

void GameSpecificsData::SetLanguage(std::string aLanguage) {
    Language = std::move(aLanguage);
    KLocalization::SetLanguage(Language);
}
