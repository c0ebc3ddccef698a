#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"

// How many of each weapon the player owns and has not mounted. Each field of a stock record is named as the
// weapon's key in the shared data, and their order is that of the weapon page.
template <class Stock>
struct WeaponStock {
    // -1 for a weapon of another kind.
    int GetAmount(std::string_view aWeapon) const;
    // Adds to the amount, despite its name.
    void SetAmount(std::string_view aWeapon, int anAmount);
    static std::vector<std::string> GetAllWeapons();
};

struct UserPrimaryWeapons : WeaponStock<UserPrimaryWeapons> {
    int MachineGun = 1, HeavyMachineGun = 0, FlameThrower = 0, ShotGun = 0, MiniGun = 0, Laser = 0,
        RailGun = 0, EnergyGun = 0;
    FIELDS(UserPrimaryWeapons, MachineGun, HeavyMachineGun, FlameThrower, ShotGun, MiniGun, Laser, RailGun,
           EnergyGun)
};

struct UserSecondaryWeapons : WeaponStock<UserSecondaryWeapons> {
    int RocketLauncher = 1, GrenadeLauncher = 0, MineLayer = 0, MissileLauncher = 0, CaltropDeployer = 0,
        CargoRockets = 0, StrikerLauncher = 0, MiniGunDeployer = 0, FuelAirRPGs = 0, RocketsDeployer = 0,
        HomingMissiles = 0, LaserDeployer = 0;
    FIELDS(UserSecondaryWeapons, RocketLauncher, GrenadeLauncher, MineLayer, MissileLauncher, CaltropDeployer,
           CargoRockets, StrikerLauncher, MiniGunDeployer, FuelAirRPGs, RocketsDeployer, HomingMissiles,
           LaserDeployer)
};

struct UserSpecialWeapons : WeaponStock<UserSpecialWeapons> {
    int RoofTurretMachineGun = 0, RoofTurretStickyMines = 0, DFA = 0, RoofTurretFlak = 0,
        RoofTurretRockets = 0, Redeemer = 0;
    FIELDS(UserSpecialWeapons, RoofTurretMachineGun, RoofTurretStickyMines, DFA, RoofTurretFlak,
           RoofTurretRockets, Redeemer)
};

// The weapon that the weapon page shows for each kind.
struct UserSelectedWeapons {
    std::string primary = "MachineGun";
    std::string secondary = "RocketLauncher";
    std::string special = "RoofTurretMachineGun";
    FIELDS(UserSelectedWeapons, primary, secondary, special)
};
