#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

class Dictionary;

// The upgrades of one vehicle. Each list holds the level bought and the highest level allowed.
struct VehicleUpgrades {
    static const Dictionary& DataEntry(const std::string& aName);
    // The level bought; 0 for a list that a damaged profile left empty.
    static int Level(const std::vector<int>& anUpgrade) { return anUpgrade.empty() ? 0 : anUpgrade.front(); }

    void Clone(const VehicleUpgrades& aSourceObject) { *this = aSourceObject; }

    std::vector<int> engine{0, 0};
    std::vector<int> armor{0, 0};
    std::vector<int> handling{0, 0};
    std::vector<int> primary{0, 0};
    std::vector<int> secondary{0, 0};
    std::vector<int> special{0, 0};
    FIELDS(VehicleUpgrades, engine, armor, handling, primary, secondary, special)
};
