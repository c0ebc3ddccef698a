#pragma once

#include "engine/scene/Behaviour.h"

// Runs a challenge's timed sequences and its boss clock, from a holder that outlasts scene loads. All waits
// are game time.
class ChallengeScript : public Behaviour {
public:
    Routine StartChallengeCountDown();
    Routine StartWeaponsCountDown();
    Routine StartShowResults();

private:
    void OnFrame() override;
};
