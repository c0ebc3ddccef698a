#pragma once

#include <string>

#include "engine/base/Fields.h"

// How a model is shown in the garage, and what winning with it unlocks.
struct VehicleGeneral {
    std::string displayName = "A7";
    int container = 1;  // the garage container that shows the owned copies; negative for none
    int skins = 1;
    std::string textureOverride;  // replaces the model's name in the names of its paint textures
    std::string unlockVehicle;    // given for every `unlockPerWins` wins; empty for none
    int unlockPerWins = 0;
    FIELDS(VehicleGeneral, displayName, container, skins, textureOverride, unlockVehicle, unlockPerWins)
};
