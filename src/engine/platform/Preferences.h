#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PreferenceTrouble.h"

// The game's preference store, opened in the application's data folder on first use. A key that is missing,
// or holds another kind of value, reads as the default. Changes reach the disk at the next flush; the engine
// flushes at exit and on going to the background.
class Preferences {
public:
    static bool HasKey(std::string_view aKey);

    static std::string GetString(std::string_view aKey, std::string_view aDefault = {});
    static int GetInt(std::string_view aKey, int aDefault = 0);
    static float GetFloat(std::string_view aKey, float aDefault = 0.0f);

    static void SetString(std::string_view aKey, std::string aValue);
    static void SetInt(std::string_view aKey, int aValue);
    static void SetFloat(std::string_view aKey, float aValue);

    // False, with the reason in the log, when the changes could not be written; the old file is then intact.
    static bool Flush();

    // Keeps the key's unreadable text in a file beside the store, so that saving over it loses nothing.
    static void KeepDamagedText(std::string_view aKey);

    // The store's latest problem worth telling the player; none while it is closed.
    static PreferenceTrouble Trouble();

    // Flushes and lets go of the store. The next use opens it again.
    static void Close();
};
