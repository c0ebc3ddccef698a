#pragma once

#include "engine/platform/Screen.h"

// The campaign command: from an empty store, a player who uses only the pages, the pointer and the keys
// plays the campaign in order to the credits. It picks the first challenge not yet won on the challenge
// card, drives it with the race bot, retries a loss, and after a second loss goes back to the garage to
// spend its winnings on upgrades first. It stops at the first challenge whose track does not stand, or when
// the game shows the same thing for too long.
struct CampaignOptions {
    unsigned long long seed = 1;
    Resolution size{640, 360};
    float seconds = 6.0f * 3600.0f;  // of simulated play
    bool draws = true;
};

int RunCampaign(const CampaignOptions& anOptions);
