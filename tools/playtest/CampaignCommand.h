#pragma once

#include <filesystem>

#include "engine/platform/Screen.h"

// The campaign command: from an empty store, a player who uses only the pages, the pointer and the keys
// plays the campaign in order to the credits. It picks the first challenge not yet won on the challenge
// card and drives it with the race bot. After each win, and after a second loss in a row, any lost boss
// fight or finale, it asks its coach what to play next, which may be a won challenge replayed for its pay,
// and with what, and goes to the garage to get it (see CampaignCoach and GarageShopper); a first loss
// elsewhere is retried at once. The finale goes to a bot of its own, and is given an hour of play over all
// its runs. It stops at the first challenge whose track does not stand, or when the game shows the same
// thing for too long. The report counts the runs of each challenge up to its first win and the replays, and
// says how the finale went. Given a folder of records, it goes on from the challenges that they have won.
struct CampaignOptions {
    unsigned long long seed = 1;
    Resolution size{640, 360};
    float seconds = 10.0f * 3600.0f;  // of simulated play
    bool draws = true;
    std::filesystem::path dataFolder;  // a fresh scratch folder when empty
};

int RunCampaign(const CampaignOptions& anOptions);
