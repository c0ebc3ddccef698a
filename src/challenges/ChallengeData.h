#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

// Battle is a race over laps, Team a battle of takedowns, Menu the garage and Credits the finale.
enum class ChallengeTypes { Menu, Battle, Team, Boss, Credits };
ENUM_NAMES(ChallengeTypes, Menu, Battle, Team, Boss, Credits)

enum class ChallengeStates { Cinematic, CountDown, Active, Finished };
ENUM_NAMES(ChallengeStates, Cinematic, CountDown, Active, Finished)

// What a victory pays.
struct AwardsData {
    int money = 0;
    int XP = 0;
    int challenge = 0;    // the campaign challenge that it unlocks; none at 0 or less
    std::string vehicle;  // none when empty
    FIELDS(AwardsData, money, XP, challenge, vehicle)
};

// What a victory within the prestige time pays on top.
struct AwardsPrestigeData {
    int money = 0;
    FIELDS(AwardsPrestigeData, money)
};

// The definition of one challenge, as the challenge data file gives it, and the state of its run.
// Whole-number times are milliseconds.
struct ChallengeData {
    static constexpr int garageIndex = 0;
    static constexpr int lastCampaignIndex = 36;
    static constexpr int finaleIndex = 37;

    // Makes the record ready for a run, also for a second one.
    void Initialize();
    bool IsFinale() const { return index == finaleIndex; }

    int index = 0;  // 1 to 3 for a daily challenge
    int trackNumber = 0;
    std::string trackName;
    ChallengeTypes challengeType = ChallengeTypes::Menu;
    ChallengeStates challengeState = ChallengeStates::Cinematic;
    std::string challengeName;  // the category: "Campaign" or "Daily"
    bool isDaily = false;
    float aiHealthMultiplier = 0.0f;
    float aiSpeedMultiplier = 0.0f;
    float playerDamageMultiplier = 0.0f;  // on area damage only
    int laps = 0;
    int takeDowns = 0;
    int defaultTime = 0;                // the time limit of a boss fight
    float defaultTimeAsSeconds = 0.0f;  // what is left of it
    float sourceDefaultTimeAsSeconds = 0.0f;
    int defaultLapTime = 0;
    int prestigeTime = 0;
    std::string music;
    int playerCount = 0;
    bool playerWeapons = false;
    int playerRespawnDelay = 0;
    int aiCount = 0;
    bool aiWeapons = false;
    int aiRespawnDelay = 0;
    std::vector<std::string> aiVehicles;
    AwardsData awards;
    AwardsPrestigeData awardsPrestige;
    int hiddenPackage = 0;  // which of the track's numbered packages is on offer

    FIELDS(ChallengeData, index, trackNumber, trackName, challengeType, challengeState, challengeName,
           isDaily, aiHealthMultiplier, aiSpeedMultiplier, playerDamageMultiplier, laps, takeDowns,
           defaultTime, defaultTimeAsSeconds, sourceDefaultTimeAsSeconds, defaultLapTime, prestigeTime, music,
           playerCount, playerWeapons, playerRespawnDelay, aiCount, aiWeapons, aiRespawnDelay, aiVehicles,
           awards, awardsPrestige, hiddenPackage)
};
