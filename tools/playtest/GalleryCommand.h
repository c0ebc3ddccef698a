#pragma once

#include <filesystem>

// The gallery command: labelled contact sheets, one PNG for each kind of thing a player sees: the vehicles,
// the weapons, what they fire and deploy, the effects in mid-play, the tracks from above and from their
// start, and every page of the interface as the game shows it.
int RunGallery(const std::filesystem::path& aFolder);
