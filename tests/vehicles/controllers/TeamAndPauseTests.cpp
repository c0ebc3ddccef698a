#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "foundation/Game.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/controllers/CarAIController.h"

namespace {

// The player's side of a team battle: four variants of the starter in team slots 1 to 4, the first one the
// player's own.
std::vector<CarScript*> BuildTeam() {
    std::vector<CarScript*> team;
    for (int slot = 1; slot <= Vehicles::teamSize; ++slot) {
        VehicleData record = Vehicles::Get("A7");
        record.mod = slot;
        record.isMain = slot == 1;
        record.isTeamMember = true;
        record.teamPosition = slot;
        SpawnData spawn;
        spawn.position = {10.0f * static_cast<float>(slot), 0.1f, 0.0f};
        const auto controller = slot == 1 ? Vehicles::Controller::User : Vehicles::Controller::AI;
        team.push_back(Vehicles::Create(Challenges::currentChallengeData, record, controller, spawn, false)
                           .As<CarScript>()
                           .Get());
    }
    return team;
}

}  // namespace

TEST(VehicleScript, PauseStopsTheControllerWithoutReplacingIt) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    const Handle<VehicleInputController> controller = car.controller;
    RunFrames(2);
    EXPECT_TRUE(controller->IsEnabled());
    Game::state.paused = true;
    RunFrames(1);
    EXPECT_FALSE(controller->IsEnabled());
    Game::state.paused = false;
    RunFrames(1);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_EQ(car.controller.Get(), controller.Get());
}

// Next team mate steps over the empty and the destroyed slots; with nobody left the player stays put,
// with a fresh controller of the player's own and its fire control off.
TEST(Vehicles, NextTeamMateSkipsTheDestroyed) {
    InstallGameOnFlatGround();
    Challenges::currentChallengeData.challengeType = Challenges::Types::Team;
    const std::vector<CarScript*> team = BuildTeam();
    ASSERT_EQ(Vehicles::currentVehicle.Get(), team[0]);
    team[1]->destroyed = team[2]->destroyed = true;
    Vehicles::SwitchToNextTeamMate(*team[0]);
    EXPECT_EQ(Vehicles::currentVehicle.Get(), team[3]);
    EXPECT_TRUE(team[3]->IsDrivenBy(Vehicles::Controller::User));
    EXPECT_TRUE(team[0]->IsDrivenBy(Vehicles::Controller::AI));
    EXPECT_TRUE(team[0]->fight.enabled);

    team[0]->destroyed = true;
    Vehicles::SwitchToNextTeamMate(*team[3]);
    EXPECT_EQ(Vehicles::currentVehicle.Get(), team[3]);
    EXPECT_TRUE(team[3]->IsDrivenBy(Vehicles::Controller::User));
    EXPECT_FALSE(team[3]->fight.enabled);
}

// The data's rubber band: trailing by 8 waypoints or more adds 5 and the race position; leading by 9 or
// more adds -5 and the position less 8.
TEST(CarAIController, RubberBandsAgainstThePlayersProgress) {
    const struct {
        int lead, position;
        float correction;
    } cases[] = {{8, 6, 5.0f + 6.0f}, {7, 6, 0.0f}, {-9, 1, -5.0f - 7.0f}, {-8, 1, 0.0f}};
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    CarScript& opponent = SpawnCarOnRing("A7AI1", Vehicles::Controller::AI);
    Vehicles::EnableRace(false);  // the counts stay as written
    const Handle<CarAIController> ai = opponent.Object().Get<CarAIController>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        player.race.totalWaypoints = 20 + c.lead;
        opponent.race.totalWaypoints = 20;
        opponent.race.position = c.position;
        RunFrames(2);
        EXPECT_FLOAT_EQ(ai->speedCorrection, c.correction);
    }
}

// A team battle counts no laps, and its cars go round and round: the lead is taken the shorter way round the
// loop, so that an opponent a lap and three waypoints behind the player, three behind it on the road, is
// left alone, and one most of a lap behind, which is ahead of the player on the road, is slowed. A race
// counts every waypoint since the start.
TEST(CarAIController, RubberBandsTheShorterWayRoundInATeamBattle) {
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::Empty, {0.0f, 0.1f, 0.0f});
    CarScript& opponent = SpawnCarOnRing("A7AI1", Vehicles::Controller::AI);
    Vehicles::EnableRace(false);
    const Handle<CarAIController> ai = opponent.Object().Get<CarAIController>();
    const int loop = static_cast<int>(opponent.race.waypoints.size());
    ASSERT_GT(loop, 20);
    const struct {
        Challenges::Types type;
        int lead;
        float correction;
    } cases[] = {
        {Challenges::Types::Team, loop + 3, 0.0f},         {Challenges::Types::Team, loop + 8, 5.0f + 6.0f},
        {Challenges::Types::Team, loop - 9, -5.0f - 2.0f}, {Challenges::Types::Team, -loop + 8, 5.0f + 6.0f},
        {Challenges::Types::Team, 2 * loop, 0.0f},         {Challenges::Types::Battle, loop - 9, 5.0f + 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        Challenges::currentChallengeData.challengeType = c.type;
        player.race.totalWaypoints = 3 * loop + c.lead;
        opponent.race.totalWaypoints = 3 * loop;
        opponent.race.position = 6;
        RunFrames(2);
        EXPECT_FLOAT_EQ(ai->speedCorrection, c.correction);
    }
}
