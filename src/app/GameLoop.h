#pragma once

// Runs frames in the open window until the player or the game quits, paced to the target frame rate, and
// passes on focus and background changes. Returns the exit status.
int RunGameLoop();
