#pragma once

#include "engine/base/Fields.h"

// The pages that the garage can open with. It is Interface::MenuScenes, in a header of its own because the
// game's shell holds one.
enum class MenuScenes {
    None,
    Preloader,
    Splash,
    Main,
    Achievements,
    Options,
    Help,
    ChallengeSelect,
    TeamSelect,
    VehicleSelect,
    WeaponSelect,
    UpgradeSelect,
    FreeRoam
};
ENUM_NAMES(MenuScenes, None, Preloader, Splash, Main, Achievements, Options, Help, ChallengeSelect,
           TeamSelect, VehicleSelect, WeaponSelect, UpgradeSelect, FreeRoam)
