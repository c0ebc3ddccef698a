#pragma once

// Starts and resets the managers that live for one track, always in the same order.
class Managers {
public:
    // Resets them first.
    static void Initialize();
    static void Reset();
};
