#pragma once

#include <filesystem>

#include "engine/platform/Screen.h"

// The script command: plays a file of interface actions, one a line, against the game's pages. Pointer and
// key actions go in as the window system's own events, so they pass through the same event pump, hit tests
// and focus rules as a player's. docs/playtest-scripts.md describes the actions.
struct ScriptOptions {
    std::filesystem::path file;
    std::filesystem::path dataFolder;
    Resolution size{1280, 720};
    bool lowDetail = false;
};

int RunScript(const ScriptOptions& anOptions);
