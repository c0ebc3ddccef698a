#pragma once

#include <string>

#include "challenges/ChallengeData.h"
#include "engine/scene/Handle.h"
#include "vehicles/Vehicles.h"

struct ChallengeProgressData;
struct TrackData;

// Puts a challenge's vehicles on its track and counts them in the run's progress.
class ChallengeSpawner {
public:
    ChallengeSpawner(const ChallengeData& aChallenge, const TrackData& aTrack,
                     ChallengeProgressData& aProgress)
        : challenge(aChallenge), track(aTrack), progress(aProgress) {}

    void BuildByType();
    void BuildDrones();

private:
    void BuildMenu();
    void BuildBattle();
    void BuildTeamBattle();
    void BuildBossBattle();
    void BuildEndBossBattle();

    int OpponentCount(int aFreePositions) const;
    // An empty team leaves the one of the vehicle data.
    void BuildOpponent(int aListIndex, int aStartPosition, const std::string& aTeam = {});
    void BuildPlayer(const SpawnData& aSpawn, Vehicles::Controller aController, int aRacePosition);

    const ChallengeData& challenge;
    const TrackData& track;
    ChallengeProgressData& progress;
};
