#pragma once

#include <filesystem>

#include "engine/platform/Screen.h"

// The script command: plays a file of interface actions, one a line, against the game's pages. Pointer and
// key actions go in as the window system's own events, so they pass through the same event pump, hit tests
// and focus rules as a player's. A blank line or one starting with # is skipped.
//
//   click NAME            press and release the pointer over the widget; fails when something covers it
//   drag NAME NAME        press over the first, move to the second and release there
//   key KEY               press and release a key, by its input-map name (Enter, Escape, A, Left, ...)
//   hold KEY SECONDS      keep a key down that long
//   type TEXT             type the rest of the line
//   wait SECONDS          let the game run
//   wait-page NAME        run until the object NAME is shown, for up to half a minute
//   expect-text NAME TEXT the text on NAME is the rest of the line
//   shot FILE             save a picture of the screen
struct ScriptOptions {
    std::filesystem::path file;
    std::filesystem::path dataFolder;
    Resolution size{1280, 720};
};

int RunScript(const ScriptOptions& anOptions);
