#pragma once

#include "challenges/Challenges.h"
#include "support/TestSupport.h"

// The whole game on the baked content and its data files, with a new profile in a scratch folder whose cars
// the AI drives, so that a challenge plays to its end on its own on the real physics and the game's frame.
class ChallengePlayTest : public testing::Test {
protected:
    ChallengePlayTest();

    // Challenge N of the data, as the game would create it after these changes.
    template <class Change>
    void Play(int aChallengeNumber, Change aChange) {
        ChallengeData challenge = Challenges::GetChallengeData(aChallengeNumber);
        aChange(challenge);
        Challenges::Create(challenge);
    }
    // Until the track stands and the challenge runs; false when it never does.
    bool RunUntilActive(float aGameSeconds = 20.0f);
    // The first race with the player's car alone on its track, until it runs; false when it never does.
    bool RunTheFirstRaceAlone() {
        Play(1, [](ChallengeData& aChallenge) {
            aChallenge.aiCount = 0;
            aChallenge.aiVehicles.clear();
        });
        return RunUntilActive();
    }
    // Until the challenge has ended; false when the time runs out first.
    bool RunUntilFinished(float aGameSeconds);
    // The game's pages over the play, with the input that presses their buttons.
    static void ShowTheInterface();

    ScratchFolder folder;
    LogCapture log;
};
