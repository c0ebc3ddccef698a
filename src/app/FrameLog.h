#pragma once

#include <filesystem>

// A developer's record of how the drive looks, one line per drawn frame: the frame's length, the moment
// that drawing it ended, where the player's car stands on the screen, and where the camera stands
// relative to the car. A steady chase camera keeps the car's screen point on a smooth path whatever the
// frame lengths, so judder shows in this file as jumps from that path.
//
// Only frames in which the chase camera follows the player's car write a line. Fails with a clear message
// when the file cannot be opened.
void StartFrameLog(const std::filesystem::path& aFile);
