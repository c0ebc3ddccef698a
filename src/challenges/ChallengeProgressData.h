#pragma once

#include "engine/base/Fields.h"

// The counters of one run and the rules that end it. "Players" are the player's vehicle and its team mates.
// A test that finds a campaign challenge won also stores its stars.
struct ChallengeProgressData {
    enum class States { Unknown, Draw, Victory, Defeat };
    NESTED_ENUM_NAMES(States, Unknown, Draw, Victory, Defeat)

    bool IsBattleOver();
    bool IsTeamBattleOver(int aMaxTakeDowns);
    bool IsBossBattleOver();
    // Ends the challenge in defeat when the time has run out.
    void UpdateBossTimer();

    int playersBuilt = 0;
    int AIBuilt = 0;
    int playersFinished = 0;
    int AIFinished = 0;
    int playersDestroyed = 0;
    int AIDestroyed = 0;
    int playersTakeDowns = 0;
    int AITakeDowns = 0;
    bool finished = false;
    States state = States::Unknown;
};
