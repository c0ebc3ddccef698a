#pragma once

// The developers' key chords, live only while the settings' Cheats switch is on: Left Ctrl + Left Shift + I
// hides or shows the whole interface, and on the achievements page Backspace brings every achievement to
// one short of done while 1 to 0, minus and equals advance achievements 1 to 12.
class Cheats {
public:
    // Once; later calls do nothing.
    static void Initialize();
    static void Update();

    static inline bool initialized = false;
};

// Left Ctrl + Left Shift + Z opens or closes the debug page, while the settings' DebugMode switch is on.
class Debugs {
public:
    static void Initialize();
    static void Update();

    static inline bool initialized = false;
};
