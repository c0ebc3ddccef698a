#include <span>

#include "playtest/CampaignCoach.h"
#include "support/TestSupport.h"

namespace {

using Change = CampaignCoach::Change;

using Types = ChallengeTypes;

constexpr int finale = 37;
const CampaignCoach::Setup a7{"A7", "Laser", "CargoRockets"};
const CampaignCoach::Setup a7Strikers{"A7", "Laser", "StrikerLauncher"};
const CampaignCoach::Setup rhino{"Rhino", "MiniGun", "MissileLauncher"};

CampaignCoach::Run Win(int aChallenge, Types aType, const CampaignCoach::Setup& aSetup, float aSeconds,
                       int aPaid) {
    return {.challenge = aChallenge,
            .type = aType,
            .setup = aSetup,
            .won = true,
            .seconds = aSeconds,
            .paid = aPaid};
}

CampaignCoach::Run Loss(int aChallenge, Types aType, const CampaignCoach::Setup& aSetup) {
    return {.challenge = aChallenge, .type = aType, .setup = aSetup, .seconds = 190.0f};
}

// What the coach should plan after each loss of a run of them.
struct Step {
    Change change;
    std::optional<CampaignCoach::Setup> setup;
    int weaponStep = 0;
};

// Loses the challenge once for each step and checks the plan that follows; the player drives what each
// plan gives it when it follows them, and keeps its set-up otherwise.
void ExpectPlans(CampaignCoach& aCoach, int aChallenge, Types aType, CampaignCoach::Setup aDriven,
                 bool aFollowsPlans, bool aShortOfMoney, std::span<const Step> someSteps) {
    int losses = 0;
    for (const Step& step : someSteps) {
        aCoach.Note(Loss(aChallenge, aType, aDriven));
        SCOPED_TRACE(++losses);
        const CampaignCoach::Plan plan = aCoach.Next(aChallenge, finale, aShortOfMoney);
        if (aFollowsPlans && plan.setup) aDriven = *plan.setup;
        EXPECT_EQ(plan.challenge, aChallenge);
        EXPECT_FALSE(plan.replay);
        EXPECT_EQ(plan.change, step.change);
        EXPECT_EQ(plan.setup, step.setup);
        EXPECT_EQ(plan.weaponStep, step.weaponStep);
    }
}

}  // namespace

TEST(CampaignCoach, CountsRunsToTheFirstWinAndReplaysApart) {
    CampaignCoach coach;
    coach.Note(Loss(1, Types::Battle, a7));
    coach.Note(Win(1, Types::Battle, a7, 95.0f, 14500));
    coach.Note(Loss(2, Types::Team, a7));
    coach.Note(Win(1, Types::Battle, a7, 95.0f, 14500));
    coach.Note(Loss(1, Types::Battle, a7));
    EXPECT_EQ(coach.RunsToFirstWin(), (std::map<int, int>{{1, 2}, {2, 1}}));
    EXPECT_EQ(coach.Replays(), 2);
}

// A boss won with the cargo rockets, then a fight lost with the strikers that the next win bought.
TEST(CampaignCoach, GoesRoundItsChangesTwoRunsToEach) {
    CampaignCoach coach;
    coach.Note(Win(11, Types::Team, rhino, 200.0f, 30000));
    coach.Note(Win(12, Types::Boss, a7, 70.0f, 40000));
    coach.Note(Win(13, Types::Battle, a7Strikers, 120.0f, 35000));
    const Step expected[] = {
        {Change::None, {}, 0},      {Change::None, {}, 0},         {Change::WonBefore, a7, 0},
        {Change::WonBefore, a7, 0}, {Change::Secondary, {}, 1},    {Change::Secondary, {}, 1},
        {Change::Primary, {}, 1},   {Change::Primary, {}, 1},      {Change::Vehicle, {}, 0},
        {Change::Vehicle, {}, 0},   {Change::WonBefore, rhino, 0}, {Change::WonBefore, rhino, 0},
        {Change::None, {}, 0},      {Change::None, {}, 0},         {Change::WonBefore, a7, 0},
        {Change::WonBefore, a7, 0}, {Change::Secondary, {}, 2},
    };
    // The player takes what each plan says, and the round goes on from where the losses began all the same.
    ExpectPlans(coach, 15, Types::Boss, a7Strikers, true, false, expected);
}

TEST(CampaignCoach, ReplaysWhatPaysBestForItsTimeWhileShortOfMoney) {
    CampaignCoach coach;
    // The boss pays most for its winning run, but its losses count against it.
    coach.Note(Win(10, Types::Battle, a7, 120.0f, 30000));
    coach.Note(Loss(12, Types::Boss, a7));
    coach.Note(Loss(12, Types::Boss, a7));
    coach.Note(Win(12, Types::Boss, a7, 60.0f, 40000));
    coach.Note(Win(13, Types::Battle, a7, 110.0f, 26000));
    for (int loss = 1; loss <= 2; ++loss) coach.Note(Loss(14, Types::Team, a7));
    EXPECT_EQ(coach.Next(14, finale, true).challenge, 14) << "two losses are not yet stuck";
    coach.Note(Loss(14, Types::Team, a7));
    EXPECT_EQ(coach.Next(14, finale, false).challenge, 14) << "a player with money to spend shops instead";
    const CampaignCoach::Plan replay = coach.Next(14, finale, true);
    EXPECT_TRUE(replay.replay);
    EXPECT_EQ(replay.challenge, 10);
    coach.Note(Win(10, Types::Battle, a7, 120.0f, 30000));
    EXPECT_EQ(coach.Next(14, finale, true).challenge, 14) << "back to the challenge after one replay";
}

TEST(CampaignCoach, ChangesCarAtEveryLostFinaleAndNeverReplaysBeforeIt) {
    CampaignCoach coach;
    coach.Note(Win(34, Types::Battle, a7, 130.0f, 90000));
    coach.Note(Win(35, Types::Team, rhino, 200.0f, 95000));
    coach.Note(Win(36, Types::Boss, a7Strikers, 50.0f, 100000));
    const Step expected[] = {
        {Change::None, {}}, {Change::WonBefore, rhino}, {Change::Vehicle, {}}, {Change::None, {}}};
    ExpectPlans(coach, finale, Types::Credits, a7Strikers, false, true, expected);
}

TEST(CampaignCoach, UpgradesOnlyTheCarThatWonOrWasJustBoughtUntilTheyStopHelping) {
    CampaignCoach coach;
    EXPECT_TRUE(coach.WorthUpgrading(coach.Next(1, finale, false), "A7", false)) << "the first car";
    coach.Note(Win(1, Types::Battle, a7, 95.0f, 14500));
    const struct {
        int losses;
        const char* vehicle;
        bool justBought, worth;
    } cases[] = {{0, "A7", false, true}, {0, "Rhino", false, false}, {0, "Rhino", true, true},
                 {5, "A7", false, true}, {6, "A7", false, false},    {6, "Rhino", true, true}};
    int losses = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.losses);
        for (; losses < c.losses; ++losses) coach.Note(Loss(2, Types::Boss, a7));
        EXPECT_EQ(coach.WorthUpgrading(coach.Next(2, finale, false), c.vehicle, c.justBought), c.worth);
    }
}
