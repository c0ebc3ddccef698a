#include "playtest/CampaignCommand.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "challenges/Challenges.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/garage/ChallengeSelectPanelScript.h"
#include "playtest/CampaignCoach.h"
#include "playtest/FinaleBot.h"
#include "playtest/GarageShopper.h"
#include "playtest/Player.h"
#include "playtest/RaceBot.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int lastChallenge = ChallengeData::finaleIndex;
constexpr float settle = 0.6f;         // after a press, for the page's fade
constexpr float trackTimeout = 60.0f;  // from the race button to a standing track
constexpr float idleLimit = 300.0f;    // the same screen with nothing to press
// Far longer than any race or fight should take: a player would have left such a stalemate long before.
constexpr float raceLimit = 1200.0f;
// Without a takedown on either side, in a team battle: won ones have gone more than five minutes between two.
constexpr float stalemateLimit = 480.0f;
// For the finale, all its runs together: one run with its fights, its script and the credits takes far less.
constexpr float finaleLimit = 3600.0f;
constexpr int lossesBeforeShopping = 2;
const char* const unlockButtons[] = {"UnlockChallengeOkBtnBg", "UnlockVehicleOkBtnBg", "UnlockWeaponOkBtnBg",
                                     "UnlockHpOkBtnBg"};

// The win rules give a won challenge its stars; the finale is won by its script, which has none to give and
// marks the profile's record of it cleared instead.
bool Won(int aChallenge) {
    if (aChallenge == ChallengeData::finaleIndex) {
        const auto& records = User::progress.challengeProgress;
        return aChallenge < static_cast<int>(records.size()) &&
               records[static_cast<size_t>(aChallenge)].cleared;
    }
    return Challenges::GetStars(aChallenge) > 0;
}

int FirstNotWon() {
    for (int number = 1; number <= lastChallenge; ++number)
        if (!Won(number)) return number;
    return lastChallenge + 1;
}

// What the boss has left, for the log of a lost fight.
std::string BossHealth() {
    for (const Handle<VehicleScript>& vehicle : Vehicles::aiVehicles)
        if (vehicle && vehicle->data.isBoss)
            return fmt::format(", the boss at {:.0f} of {:.0f}", vehicle->data.health,
                               vehicle->data.maxHealth);
    return {};
}

class Campaign {
public:
    explicit Campaign(Session& aSession) : player(aSession) {}

    void Play(float aSeconds) {
        // Records that were given go on from the first challenge that they have not won.
        target = plan.challenge = FirstNotWon();
        while (player.simSeconds < aSeconds && failure.empty() && !Application::QuitRequested()) {
            const int next = FirstNotWon();
            if (next > lastChallenge) {
                if (InFinale()) NoteFinale();  // won, with its credits still to come
                break;
            }
            if (next == lastChallenge && finaleReachedAt >= 0.0f &&
                player.simSeconds - finaleReachedAt > finaleLimit) {
                if (InFinale()) NoteFinale(true);
                failure =
                    fmt::format("the finale was not won in {:.0f} s of play: {}", finaleLimit, FinaleSoFar());
                break;
            }
            if (InFinale()) {
                // The finale is a script of its own; its bot plays on through the credits to the garage.
                finaleBot.Drive();
                player.Frame();
                progressAt = player.simSeconds;
                // A retried finale shows the lost run's outcome until the new run begins.
                const bool decided =
                    Challenges::currentChallengeProgressData.state != ChallengeProgressData::States::Unknown;
                finaleUnderWay = finaleUnderWay || !decided;
                if (finaleBot.Done() || (finaleUnderWay && decided && !finaleBot.PlaysOn())) {
                    NoteFinale();
                    finaleBot.Release();
                    finaleBot = FinaleBot{};
                    finaleOver = true;
                }
                continue;
            }
            if (Racing()) {
                if (!raced) {
                    fmt::print(stderr, "playtest: {:.1f} s, challenge {} is under way\n", player.simSeconds,
                               Challenges::currentChallengeData.index);
                    raceStartedAt = player.simSeconds;
                }
                raced = true;
                if (player.simSeconds - raceStartedAt > raceLimit || Stalemate()) {
                    NoteRun();
                    bot.Release();
                    if (!GiveUp()) {
                        failure = fmt::format(
                            "challenge {} did not end after {:.0f} s of play, nor could it be left", target,
                            player.simSeconds - raceStartedAt);
                        break;
                    }
                    raced = false;
                    continue;
                }
                bot.Drive();
                player.Frame();
                progressAt = player.simSeconds;
                continue;
            }
            bot.Release();
            if (raced) NoteRun();
            raced = false;
            if (!Act()) player.Frame();
            CheckForStalls();
        }
        bot.Release();
    }

    int Cleared() const {
        int cleared = 0;
        for (int number = 1; number <= lastChallenge; ++number) cleared += Won(number) ? 1 : 0;
        return cleared;
    }

    Player& Hands() { return player; }
    const GarageShopper& Shopper() const { return shopper; }
    const CampaignCoach& Coach() const { return coach; }
    // The runs of each challenge until its first win, and all of them for one never won.
    std::vector<std::pair<std::string, int>> AttemptsByChallenge() const {
        std::vector<std::pair<std::string, int>> counts;
        for (const auto& [number, runs] : coach.RunsToFirstWin())
            if (number != 0) counts.emplace_back(std::to_string(number), runs);
        return counts;
    }
    // How the finale went: won, not reached, or its runs so far.
    std::string FinaleOutcome() const {
        if (Won(lastChallenge)) return "won";
        return finaleRuns == 0 ? "not reached" : FinaleSoFar();
    }

    int attempts = 0;
    int abandoned = 0;  // runs left through the pause page, over time or at a stalemate
    std::string failure;

private:
    bool InFinale() const {
        return !finaleOver && Challenges::currentTrackData && Challenges::currentChallengeData.IsFinale();
    }

    bool Racing() const {
        using States = Challenges::States;
        const States state = Challenges::currentChallengeData.challengeState;
        return Challenges::currentTrackData && Challenges::currentChallengeData.index != 0 &&
               (state == States::Active || state == States::CountDown);
    }

    // A team battle in which neither side has taken a car down for minutes, as when the cars have strung
    // out round the loop and no longer meet: a player would leave it and try again.
    bool Stalemate() {
        const ChallengeProgressData& progress = Challenges::currentChallengeProgressData;
        const int takedowns = progress.playersTakeDowns + progress.AITakeDowns;
        if (player.simSeconds - raceStartedAt < Session::frameTime) longestWait = 0.0f;
        if (takedowns != takedownsSoFar || player.simSeconds - raceStartedAt < Session::frameTime) {
            takedownsSoFar = takedowns;
            lastTakedownAt = player.simSeconds;
        }
        longestWait = std::max(longestWait, player.simSeconds - lastTakedownAt);
        return Challenges::currentChallengeData.challengeType == Challenges::Types::Team &&
               player.simSeconds - lastTakedownAt > stalemateLimit;
    }

    // Counts the run that has just ended, and logs how it went.
    void NoteRun() {
        const ChallengeData& challenge = Challenges::currentChallengeData;
        const ChallengeProgressData& progress = Challenges::currentChallengeProgressData;
        using States = ChallengeProgressData::States;
        const bool won = progress.state == States::Victory;
        const ChallengeResultsData& results = Challenges::currentChallengeResultsData;
        coach.Note({.challenge = challenge.index,
                    .type = challenge.challengeType,
                    .setup = setup,
                    .won = won,
                    .seconds = player.simSeconds - startedAt,
                    .paid = won ? results.prizeMoney + results.bonusMoney + results.prestigeMoney : 0});
        const char* outcome = won ? "won" : progress.state == States::Defeat ? "lost" : "unfinished";
        const std::string wait = challenge.challengeType == Challenges::Types::Team
                                     ? fmt::format(", {:.0f} s at most between them", longestWait)
                                     : "";
        fmt::print(stderr, "playtest: challenge {} {} after {:.0f} s, takedowns {} to {}{}{}\n",
                   challenge.index, outcome, player.simSeconds - raceStartedAt, progress.playersTakeDowns,
                   progress.AITakeDowns, wait, won ? "" : BossHealth());
    }

    // Counts a finale run that has ended or is cut short, and logs how far it got.
    void NoteFinale(bool aCutShort = false) {
        const std::vector<std::string>& states = finaleBot.States();
        const bool won = Won(lastChallenge);
        ++finaleRuns;  // the campaign ends with its first win
        coach.Note({.challenge = lastChallenge,
                    .type = ChallengeTypes::Credits,
                    .setup = setup,
                    .won = won,
                    .seconds = player.simSeconds - startedAt,
                    .paid = finaleBot.Paid()});
        if (states.size() > furthestFinale.size()) furthestFinale = states;
        fmt::print(stderr, "playtest: the finale {} after {:.0f} s, at {} of its stages ({}), {} deaths\n",
                   won         ? "won"
                   : aCutShort ? "was cut short"
                               : "ended unwon",
                   player.simSeconds - startedAt, states.size(), states.empty() ? "none" : states.back(),
                   finaleBot.Deaths());
    }

    std::string FinaleSoFar() const {
        return fmt::format("{} {}, the furthest to {}", finaleRuns, finaleRuns == 1 ? "run" : "runs",
                           furthestFinale.empty() ? "its start" : furthestFinale.back());
    }

    // Leaves a run that has gone on too long through the pause page, and goes shopping.
    bool GiveUp() {
        player.KeyChange(Key::Escape, true);
        player.KeyChange(Key::Escape, false);
        player.Frames(settle);
        try {
            if (!Press("PauseQuitBtn")) return false;
        } catch (const ActionFailure&) {
            return false;
        }
        ++abandoned;
        Decide();
        for (float waited = 0.0f; waited < trackTimeout && Racing(); waited += Session::frameTime)
            player.Frame();
        return !Racing();
    }

    // The next thing to press on the screen that is shown, if there is one.
    bool Act() {
        try {
            if (Press("CinematicSkipBtn")) return true;
            for (const char* ok : unlockButtons)
                if (Press(ok)) return true;
            if (Player::Shown("ResultsQuitBtn")) {
                losses = 0;
                Decide();
                return Press("ResultsQuitBtn");  // back to the garage, to spend the winnings
            }
            if (Player::Shown("ResultsFailedRetryBtn")) {
                // A lost boss fight or finale is better met again after a visit to the shop, and a lost
                // replay is left for the challenge it was played for.
                const ChallengeData& challenge = Challenges::currentChallengeData;
                const bool again = challenge.challengeType != Challenges::Types::Boss &&
                                   !challenge.IsFinale() && !plan.replay && ++losses < lossesBeforeShopping;
                if (!again) Decide();
                return Press(again ? "ResultsFailedRetryBtn" : "ResultsFailedQuitBtn") &&
                       (!again || Started());
            }
            // A visit to the shop that was cut short leaves its page open.
            if (Press("UpgradeSelectBackBtnText") || Press("WeaponSelectBackBtn")) return true;
            if (Player::Shown("TeamSelectRaceBtn")) {
                // The player's own car stands in the team's first slot, and its page leads to the shop.
                if (shopping) return Press("TeamSelectSlot1Btn");
                return Press("TeamSelectRaceBtn") && Started();
            }
            if (Player::Shown("VehicleSelectWeaponsBtn")) {
                if (shopping) {
                    shopper.Visit(plan, coach);
                    shopping = false;
                    losses = 0;
                    progressAt = player.simSeconds;
                    return true;
                }
                setup = GarageShopper::Current();
                // For a team battle the page only fits out the team's car: the fight starts from the team's.
                if (Interface::teamMode) return Press("VehicleSelectBackBtn");
                return Press("VehicleSelectRaceBtn") && Started();
            }
            if (Player::Shown("ChallengeSelectCampBtn")) return ChooseOnCard();
            return Press("MainStartBtnText");
        } catch (const ActionFailure&) {
            return false;  // covered at the moment, by a fade or a message; it is pressed again later
        }
    }

    bool Press(const std::string& aName) {
        if (!Player::Shown(aName)) return false;
        player.Click(aName);
        fmt::print(stderr, "playtest: {:.1f} s, on the way to challenge {}: {}\n", player.simSeconds, target,
                   aName);
        player.Frames(settle);
        progressAt = player.simSeconds;
        return true;
    }

    // Counts a run, and waits for its track: one that does not stand ends the campaign.
    bool Started() {
        ++attempts;
        finaleOver = finaleUnderWay = false;
        startedAt = player.simSeconds;
        if (target == lastChallenge && finaleReachedAt < 0.0f) finaleReachedAt = startedAt;
        const float until = player.simSeconds + trackTimeout;
        while (player.simSeconds < until &&
               (!Challenges::currentTrackData || Challenges::currentChallengeData.index != target))
            player.Frame();
        if (!Challenges::currentTrackData || Challenges::currentChallengeData.index != target)
            failure = fmt::format("challenge {}: its track {} did not stand", target,
                                  Challenges::selectedChallengeData.trackNumber);
        return true;
    }

    bool ChooseOnCard() {
        const Handle<ChallengeSelectPanelScript> card =
            Interface::GetPanelScript<ChallengeSelectPanelScript>();
        const int shown = card ? card->challengeData.index : target;
        if (shown < target) return Press("ChallengeSelectCampNextBtn");
        if (shown > target) return Press("ChallengeSelectCampPreviousBtn");
        return Press("ChallengeSelectCampBtn");
    }

    void CheckForStalls() {
        if (player.simSeconds - progressAt < idleLimit) return;
        failure = fmt::format("nothing to press for {:.0f} s on the way to challenge {}", idleLimit, target);
    }

    // Asks the coach what to play next and what to take to it, on the way back to the garage.
    void Decide() {
        plan = coach.Next(FirstNotWon(), lastChallenge, shopper.ShortOfMoney());
        target = plan.challenge;
        shopping = true;
        if (plan.replay)
            fmt::print(stderr, "playtest: replays challenge {} for its pay, stuck on challenge {}\n", target,
                       FirstNotWon());
    }

    Player player;
    RaceBot bot;
    GarageShopper shopper{player};
    CampaignCoach coach;
    CampaignCoach::Plan plan;
    CampaignCoach::Setup setup;  // that of the run under way
    FinaleBot finaleBot;
    bool finaleOver = false;
    bool finaleUnderWay = false;
    float finaleReachedAt = -1.0f;  // when the first run of the finale began
    int finaleRuns = 0;
    std::vector<std::string> furthestFinale;  // the stages of the run that got furthest
    int target = 1;
    int losses = 0;  // since the last visit to the shop
    bool shopping = false;
    bool raced = false;
    float raceStartedAt = 0.0f;
    int takedownsSoFar = 0;  // by both sides, in the run under way
    float lastTakedownAt = 0.0f;
    float longestWait = 0.0f;  // for a takedown, in the run under way
    float startedAt = 0.0f;    // when the race button of the current run was pressed
    float progressAt = 0.0f;
};

}  // namespace

int RunCampaign(const CampaignOptions& anOptions) {
    const Clock::time_point start = Clock::now();
    Session session({.size = anOptions.size,
                     .dataFolder = anOptions.dataFolder,
                     .lowDetail = true,
                     .draws = anOptions.draws});
    Campaign campaign(session);
    if (!session.Start()) {
        campaign.failure = "the game did not start";
    } else {
        Random::Seed(anOptions.seed);
        campaign.Play(anOptions.seconds);
    }
    if (campaign.failure.empty() && campaign.Cleared() < lastChallenge)
        campaign.failure =
            fmt::format("{} with {} challenges won",
                        Application::QuitRequested() ? "stopped" : "the time ran out", campaign.Cleared());
    if (!campaign.failure.empty()) fmt::print(stderr, "playtest: {}\n", campaign.failure);
    const std::vector<std::string> missing = session.MissingResources();
    for (const std::string& address : missing) fmt::print(stderr, "playtest: missing {}\n", address);
    const int errors =
        session.Errors() + static_cast<int>(missing.size()) + (campaign.failure.empty() ? 0 : 1);

    Report report;
    report.Add("cleared", campaign.Cleared());
    report.Add("attempts", campaign.attempts);
    report.Add("simSeconds", static_cast<double>(campaign.Hands().simSeconds));
    report.Add("wallSeconds", std::chrono::duration<double>(Clock::now() - start).count());
    report.Add("money", User::progress.money);
    report.Add("vehiclesBought", campaign.Shopper().vehiclesBought);
    report.Add("weaponsBought", campaign.Shopper().weaponsBought);
    report.Add("upgradesBought", campaign.Shopper().upgradesBought);
    report.Add("attemptsByChallenge", campaign.AttemptsByChallenge());
    report.Add("replays", campaign.Coach().Replays());
    report.Add("abandoned", campaign.abandoned);
    report.Add("finale", campaign.FinaleOutcome());
    report.Add("errors", errors);
    if (!campaign.failure.empty()) report.Add("failure", campaign.failure);
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return errors > 0 ? 1 : 0;
}
