#pragma once

#include <memory>

struct SceneLoad;

// Runs frames in the open window until the player or the game quits, paced to the target frame rate, and
// passes on focus and background changes. Returns the exit status. When `aFirstScene` fails to load, the
// game has nothing to run: the loop says why and ends with a failure status.
int RunGameLoop(std::shared_ptr<const SceneLoad> aFirstScene = {});

// Holds the loop at or below this many frames a second, whatever the frame-rate setting asks; 0 or less
// leaves the setting alone. The setting offers no rate above 60 but Unlimited, which a fast screen needs
// to be measured at.
void SetFrameRateCeiling(int aFramesPerSecond);

struct WindowEvents;

// Passes the window's focus and background changes on to the game, as the loop does before each frame.
// Returns whether the game's frames run now: they stop while the window has no focus, unless the game asks
// to run in the background.
bool AnnounceWindowEvents(const WindowEvents& anEvents);
