#pragma once

#include <algorithm>

// The speed on show, which is never negative.
struct SpeedoData {
    void Update(int aSpeed) { sourceSpeed = std::max(aSpeed, 0); }

    int sourceSpeed = 0;
};
