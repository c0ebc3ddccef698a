#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "challenges/ChallengeData.h"

// What the campaign's player has learnt from its runs, and what it makes of them, as a player who is stuck
// would: which challenge to play next, what to take to it and whether to spend on upgrades. It knows nothing
// of the pages; the campaign tells it how each run went and asks it before each visit to the garage.
//
// A run of losses on the next challenge goes through a round of changes, two runs to each: the set-up it
// has, upgraded; the set-up that last won a challenge of the same kind; the second-best secondary weapon;
// the second-best primary; the dearest car within reach; then the other set-ups that have won, and round
// again, looking further down the weapons' lists each time. Upgrades go on a car just bought, and on the car
// that won last until a few losses in a row show that they are not helping; then the money is kept for the
// next car.
// While it is short of money, every third loss in a row sends it back to a challenge that it has won, for
// the pay, the experience (whose levels unlock weapons) and a change of luck. The finale, whose runs are long
// and test the car's climb through the crawler as much as its guns, gives the car one more run and then
// changes car at every loss.
class CampaignCoach {
public:
    // A car and the weapons on it, by their keys; an empty weapon is none.
    struct Setup {
        std::string vehicle, primary, secondary;
        bool operator==(const Setup&) const = default;
    };

    struct Run {
        int challenge = 0;
        ChallengeTypes type = ChallengeTypes::Battle;
        Setup setup;
        bool won = false;
        float seconds = 0.0f;  // from the race button to the result
        int paid = 0;          // what the results gave, all told
    };

    enum class Change { None, WonBefore, Secondary, Primary, Vehicle };

    struct Plan {
        int challenge = 0;
        bool replay = false;  // a won challenge, for its pay
        Change change = Change::None;
        std::optional<Setup> setup;  // for WonBefore: the set-up to go back to
        int weaponStep = 0;          // how many of the best suitable weapons to pass over, 0 for the best
        bool upgrade = true;
    };

    void Note(const Run& aRun);

    // What to do next, with `aNext` the first challenge not won, `aFinale` the finale's number and whether
    // the player could afford all it wanted at its last visit to the garage.
    Plan Next(int aNext, int aFinale, bool aShortOfMoney) const;

    // Whether upgrades on this car would be money well spent, given the plan.
    bool WorthUpgrading(const Plan& aPlan, const std::string& aVehicle, bool aJustBought) const;

    // The runs of each challenge up to its first win, and all of them for one never won.
    const std::map<int, int>& RunsToFirstWin() const { return runsToFirstWin; }
    int Replays() const { return replays; }

private:
    int LossesInARow(int aChallenge) const;
    // The won challenge that pays best for the time its runs have taken, won or lost.
    int BestReplay(int aFinale) const;
    // The set-ups that have won, the most recent first, each once; of one kind of challenge when given.
    std::vector<Setup> Winners(std::optional<ChallengeTypes> aType) const;

    std::vector<Run> runs;
    std::map<int, int> runsToFirstWin;
    std::map<int, bool> won;
    int replays = 0;
};
