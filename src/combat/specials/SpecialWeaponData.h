#pragma once

#include <vector>

#include "engine/math/Vector2.h"

// An entry of the shared section "SpecialWeapons". Every special has its own copy, and counts its times down
// in it.
struct SpecialWeaponData {
    Vector2 rotateSpeed;    // degrees a frame at full deflection, sideways and up
    float duration = 0.0f;  // seconds of activity left
    float sourceDuration = 0.0f;
    float distance = 0.0f;  // from a guided missile to what lies ahead of it; 0 when nothing does
    float coolDown = 0.0f;  // seconds left
    float sourceCoolDown = 0.0f;
    std::vector<int> wayPointOffset;  // where a missile from above starts, and where it heads
    FIELDS(SpecialWeaponData, rotateSpeed, duration, sourceDuration, distance, coolDown, sourceCoolDown,
           wayPointOffset)
};
