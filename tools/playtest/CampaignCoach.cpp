#include "playtest/CampaignCoach.h"

#include <algorithm>

namespace {

// Losses in a row, since the last replay, that send the player back to a challenge it has won.
constexpr int lossesBeforeAReplay = 3;
// Losses in a row after which upgrades are not helping: the money is kept for another car.
constexpr int lossesBeforeSaving = 6;
// A race or a fight is given two runs with each change, for luck; the finale, whose runs are long, one.
constexpr int runsAChange = 2;
constexpr int finaleRunsAChange = 1;
// The pages, the loading and the count-down of a run, in seconds, counted against what a replay pays.
constexpr float overheadARun = 25.0f;

}  // namespace

void CampaignCoach::Note(const Run& aRun) {
    runs.push_back(aRun);
    if (!won[aRun.challenge])
        ++runsToFirstWin[aRun.challenge];
    else
        ++replays;
    won[aRun.challenge] = won[aRun.challenge] || aRun.won;
}

int CampaignCoach::LossesInARow(int aChallenge) const {
    int losses = 0;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->challenge != aChallenge) continue;
        if (run->won) break;
        ++losses;
    }
    return losses;
}

int CampaignCoach::BestReplay(int aFinale) const {
    std::map<int, std::pair<float, float>> payAndTime;
    for (const Run& run : runs) {
        auto& [pay, time] = payAndTime[run.challenge];
        pay += static_cast<float>(run.paid);
        time += run.seconds + overheadARun;
    }
    int best = 0;
    float bestRate = 0.0f;
    for (const auto& [challenge, totals] : payAndTime) {
        if (challenge == aFinale || !won.contains(challenge) || !won.at(challenge)) continue;
        const float rate = totals.first / totals.second;
        if (rate > bestRate) {
            bestRate = rate;
            best = challenge;
        }
    }
    return best;
}

std::vector<CampaignCoach::Setup> CampaignCoach::Winners(std::optional<ChallengeTypes> aType) const {
    std::vector<Setup> setups;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (run->won && (!aType || run->type == *aType) &&
            std::ranges::find(setups, run->setup) == setups.end())
            setups.push_back(run->setup);
    return setups;
}

CampaignCoach::Plan CampaignCoach::Next(int aNext, int aFinale, bool aShortOfMoney) const {
    const int losses = LossesInARow(aNext);
    Plan plan{.challenge = aNext, .upgrade = losses < lossesBeforeSaving};
    if (losses == 0) return plan;
    const ChallengeTypes type = std::ranges::find(runs.rbegin(), runs.rend(), aNext, &Run::challenge)->type;
    const bool finale = aNext == aFinale;
    // The changes are reckoned from the set-up that the losses began with, so that the round stays the same
    // whichever change the player has now.
    const Run* first = nullptr;
    for (auto run = runs.rbegin(); run != runs.rend() && !(run->challenge == aNext && run->won); ++run)
        if (run->challenge == aNext) first = &*run;

    int sinceReplay = 0;
    for (auto run = runs.rbegin(); run != runs.rend() && run->challenge == aNext; ++run) ++sinceReplay;
    if (!finale && aShortOfMoney && sinceReplay >= lossesBeforeAReplay) {
        if (const int replay = BestReplay(aFinale); replay > 0) {
            plan.challenge = replay;
            plan.replay = true;
            return plan;
        }
    }

    // The round of changes, from the one that keeps most of what the player has.
    std::vector<Plan> round{plan};
    const auto add = [&](Change aChange, std::optional<Setup> aSetup = std::nullopt) {
        Plan step = plan;
        step.change = aChange;
        step.setup = std::move(aSetup);
        round.push_back(step);
    };
    std::vector<Setup> tried{first->setup};
    const auto untried = [&](const Setup& aSetup) {
        // The finale goes by car alone.
        return std::ranges::none_of(tried, [&](const Setup& aTried) {
            return finale ? aTried.vehicle == aSetup.vehicle : aTried == aSetup;
        });
    };
    if (!finale) {
        const std::vector<Setup> sameKind = Winners(type);
        if (!sameKind.empty() && untried(sameKind.front())) {
            add(Change::WonBefore, sameKind.front());
            tried.push_back(sameKind.front());
        }
        add(Change::Secondary);
        add(Change::Primary);
        add(Change::Vehicle);
    }
    for (const Setup& setup : Winners(std::nullopt)) {
        if (!untried(setup)) continue;
        add(Change::WonBefore, setup);
        tried.push_back(setup);
    }
    if (finale) add(Change::Vehicle);

    const int stage = (losses - 1) / (finale ? finaleRunsAChange : runsAChange);
    const int lap = stage / static_cast<int>(round.size());
    Plan chosen = round[static_cast<size_t>(stage) % round.size()];
    chosen.weaponStep = chosen.change == Change::Secondary || chosen.change == Change::Primary ? 1 + lap : 0;
    return chosen;
}

bool CampaignCoach::WorthUpgrading(const Plan& aPlan, const std::string& aVehicle, bool aJustBought) const {
    if (aJustBought) return true;
    if (!aPlan.upgrade) return false;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (run->won) return run->setup.vehicle == aVehicle;
    return true;  // nothing won yet: the car it starts with is the one it has
}
