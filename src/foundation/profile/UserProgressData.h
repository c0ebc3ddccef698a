#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/profile/UserVehicles.h"
#include "foundation/profile/UserWeapons.h"

struct UserChallengeProgress {
    bool newChallenge = true;  // not yet opened
    bool cleared = false;
    bool prestige = false;  // the last win was within the prestige time
    bool hiddenPackage = false;
    FIELDS(UserChallengeProgress, newChallenge, cleared, prestige, hiddenPackage)
};

// The day that the three daily challenges belong to.
struct UserDailyChallengeData {
    static std::string Today();

    bool isNew = true;  // until the next ordinary save
    std::string date = Today();
    FIELDS(UserDailyChallengeData, isNew, date)
};

// Everything that the player has achieved and chosen.
struct UserProgressData {
    static constexpr int challengeCount = 38;  // the garage and the finale included
    static constexpr int dailyChallengeCount = 3;

    int money = 50000;
    int level = 1;
    int XP = 0;
    int challenge = 0;  // the one to create; every run starts with 0, the garage
    int lastSelectedChallenge = 1;
    std::vector<int> challenges{1};                                       // in the order of unlocking
    std::array<UserChallengeProgress, challengeCount> challengeProgress;  // by challenge number
    std::vector<int> dareDevilChallenges;                                 // the races won without weapons
    int dailyChallenge = 1;                                               // from 1
    std::array<UserChallengeProgress, dailyChallengeCount> dailyChallengeProgress;
    UserDailyChallengeData dailyChallengeData;
    Vehicles::Controller controller = Vehicles::Controller::User;
    UserVehicle vehicle;
    std::array<UserVehicle, Vehicles::teamSize> team{{{.mod = 1}, {.mod = 2}, {.mod = 3}, {.mod = 4}}};
    std::vector<std::string> unlockedVehicles{"A7"};
    std::vector<std::string> newVehicles;
    UserPrimaryWeapons primaryWeapons;
    UserSecondaryWeapons secondaryWeapons;
    UserSpecialWeapons specialWeapons;
    UserSelectedWeapons selectedWeapons;
    std::vector<std::string> unlockedWeapons{"MachineGun", "RocketLauncher"};
    std::vector<std::string> newWeapons;
    std::vector<std::string> upgrades{"Engine", "Armor", "Handling", "Primary", "Secondary", "Special"};
    std::vector<std::string> newUpgrades;
    FIELDS(UserProgressData, money, level, XP, challenge, lastSelectedChallenge, challenges,
           challengeProgress, dareDevilChallenges, dailyChallenge, dailyChallengeProgress, dailyChallengeData,
           controller, vehicle, team, unlockedVehicles, newVehicles, primaryWeapons, secondaryWeapons,
           specialWeapons, selectedWeapons, unlockedWeapons, newWeapons, upgrades, newUpgrades)
};
