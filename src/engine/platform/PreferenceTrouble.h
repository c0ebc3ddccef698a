#pragma once

#include <string>

// What the player must be told about the preference store: that progress is not being saved, and why, or that
// records which could not be read were set aside. A new problem raises the serial; the same failure repeated
// by every later save does not, so a caller can show each problem once.
struct PreferenceTrouble {
    enum class Kind {
        None,
        DiskFull,
        ReadOnly,  // the folder or the file may not be written
        InUse,     // another copy of the game holds the store
        Damaged,   // `detail` names the copy that keeps the unreadable records
        Unsaved,   // any other failure to write; `detail` gives the system's reason
    };

    Kind kind = Kind::None;
    std::string detail;
    std::string folder;
    int serial = 0;
};
