#pragma once

#include <string>
#include <vector>

#include "combat/weapons/Weapons.h"

// Periods in the data are counted in frames at this rate.
constexpr float dataFramesPerSecond = 30.0f;

// An entry of the shared section "Weapons". Every mounted weapon has its own copy, and counts `rof` down in
// it.
struct WeaponData {
    // Bound, named and initialised. Raises an error for an unknown key.
    static WeaponData Load(const std::string& aKey);
    // Once after binding: turns the fire period into seconds.
    void Initialize();

    std::string key;
    int level = 0;  // that unlocks it; with 0 none does
    int cost = 0;
    std::string name;
    Weapons::Types type = Weapons::Types::Primary;
    Weapons::Roles role = Weapons::Roles::Offensive;
    std::vector<std::string> location;  // where the garage lets it be placed
    float rof = 0.0f;                   // seconds to the next shot
    float sourceRof = 0.0f;             // seconds between shots
    float range = 0.0f;                 // within which the AI fires
    int ammoCost = 0;
    float damage = 0.0f;  // of flames and beams; a projectile has its own
    std::string muzzleFlash = "None";
    std::string lightFlash = "None";
    std::string projectile = "None";
    std::string turret = "None";
    bool isTurretDeployer = false;
    FIELDS(WeaponData, key, level, cost, name, type, role, location, rof, sourceRof, range, ammoCost, damage,
           muzzleFlash, lightFlash, projectile, turret, isTurretDeployer)
};
