#pragma once

#include <string>
#include <vector>

// What a victory brought, for the results and unlock pages.
struct ChallengeResultsData {
    int bonusMoney = 0;
    int prizeMoney = 0;
    int prestigeMoney = 0;
    int bonusXP = 0;
    int XP = 0;
    bool hiddenPackage = false;
    std::vector<int> challenges;
    std::vector<std::string> vehicles;
    std::vector<std::string> weapons;
    bool levelUp = false;
    int newLevel = 0;
};
