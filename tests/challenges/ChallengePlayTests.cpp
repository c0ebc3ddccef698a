#include <unistd.h>

#include <fstream>

#include "ChallengePlayFixture.h"
#include "challenges/Achievements.h"
#include "combat/damage/DamageData.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/specials/MissileControllers.h"
#include "combat/specials/SpecialWeaponScript.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/GameInputs.h"
#include "foundation/User.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// What a weapon of the killer delivers when it hits hard enough.
void Kill(VehicleScript& aVictim, VehicleScript& aKiller) {
    DamageData hit;
    hit.type = DamageTypes::Vehicle;
    hit.sender = &aKiller.Object();
    hit.target = &aVictim.Object();
    hit.damage = 1.0e6f;
    aVictim.Damage(hit);
}

#if defined(__SANITIZE_ADDRESS__)
#define GRISTMOOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRISTMOOR_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef GRISTMOOR_ADDRESS_SANITIZER
extern "C" size_t __sanitizer_get_current_allocated_bytes();

// What the process holds in memory. The address sanitizer keeps freed blocks back in its quarantine, where
// they stay resident, so under it the count is of the blocks still allocated.
long ResidentKilobytes() {
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
// What the process holds in memory, from the kernel's own count.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
#endif

int ProgressOf(std::string_view anAchievement) {
    const AchievementData* achievement = Achievements::GetAchievement(anAchievement);
    return achievement ? achievement->progress : -1;
}

VehicleScript& FirstAI() {
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles)
        if (vehicle && vehicle->data.isAI) return *vehicle;
    throw std::runtime_error("no AI vehicle");
}

// The vehicles that the data has today stand in for the challenge's own.
void AgainstOne(ChallengeData& aChallenge, const std::string& anOpponent) {
    aChallenge.aiVehicles = {anOpponent};
    aChallenge.aiCount = 1;
    aChallenge.playerCount = 1;
    aChallenge.awards.vehicle.clear();
}

}  // namespace

TEST_F(ChallengePlayTest, ARaceDrivenAloneIsWonInFirstPlaceAndPaysIntoTheProfile) {
    const int money = User::progress.money;
    Play(1, [](ChallengeData& aChallenge) {
        aChallenge.laps = 1;
        aChallenge.aiCount = 0;
        aChallenge.awards.vehicle.clear();
    });
    ASSERT_TRUE(RunUntilActive());
    // Fifth, as the race page last saw it before a steered special closed it: the finish must not trust that.
    Vehicles::currentVehicle->race.position = 5;
    ASSERT_TRUE(RunUntilFinished(150.0f));
    // The whole lap was driven: the line is about 2000 units long.
    EXPECT_GT(Vehicles::currentVehicle->race.timer, 25.0f);
    EXPECT_EQ(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Victory);
    EXPECT_EQ(Challenges::GetStars(1), 3);
    // A lap inside the prestige time pays the prestige bonus too, and counts it the first time.
    EXPECT_EQ(Challenges::currentChallengeResultsData.prestigeMoney, 7000);
    EXPECT_EQ(User::progress.money, money + Vehicles::currentVehicle->race.money + 14500 + 7000);
    EXPECT_EQ(ProgressOf("GOING PRESTIGE"), 1);
    EXPECT_TRUE(User::progress.challengeProgress[1].prestige);
    EXPECT_EQ(User::progress.XP, 700 + Vehicles::currentVehicle->race.XP);
    EXPECT_EQ(ProgressOf("SPEED DEMON"), 1);
    EXPECT_NE(std::ranges::find(User::progress.challenges, 2), User::progress.challenges.end());
    EXPECT_TRUE(User::progress.challengeProgress[1].cleared);
}

TEST_F(ChallengePlayTest, ARaceIsLostWhenEveryOpponentFinishesFirst) {
    User::progress.controller = Vehicles::Controller::Empty;  // the player never sets off
    const int money = User::progress.money;
    Play(1, [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge, "A7AI1");
        aChallenge.laps = 1;
    });
    ASSERT_TRUE(RunUntilActive());
    ASSERT_TRUE(RunUntilFinished(150.0f));
    EXPECT_EQ(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Defeat);
    EXPECT_EQ(Challenges::currentChallengeProgressData.AIFinished, 1);
    EXPECT_EQ(Challenges::GetStars(1), 0);
    EXPECT_EQ(User::progress.money, money);
    EXPECT_FALSE(User::progress.challengeProgress[1].cleared);
}

TEST_F(ChallengePlayTest, ATeamBattleIsDecidedByTheSideThatReachesItsTakeDowns) {
    const struct {
        bool playerWins;
        ChallengeProgressData::States state;
        int stars, tagTeam;
    } cases[] = {
        {true, ChallengeProgressData::States::Victory, 3, 1},
        {false, ChallengeProgressData::States::Defeat, 3, 1},  // a defeat leaves the earlier stars
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerWins);
        Play(2, [](ChallengeData& aChallenge) {
            AgainstOne(aChallenge, "A7AI1");
            aChallenge.takeDowns = 1;
        });
        ASSERT_TRUE(RunUntilActive());
        RunSeconds(6.0f);  // past the weapons count-down
        VehicleScript& player = *Vehicles::currentVehicle;
        VehicleScript& opponent = FirstAI();
        if (c.playerWins)
            Kill(opponent, player);
        else
            Kill(player, opponent);
        EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
        EXPECT_EQ(Challenges::currentChallengeProgressData.state, c.state);
        EXPECT_EQ(Challenges::GetStars(2), c.stars);
        EXPECT_EQ(ProgressOf("TAG TEAM"), c.tagTeam);
        EXPECT_EQ(ProgressOf("TOTAL TAKEDOWN"), 1);
        RunSeconds(1.0f);
    }
    EXPECT_TRUE(User::progress.challengeProgress[2].cleared);
}

TEST_F(ChallengePlayTest, ABossFightIsWonWhenTheBossFallsInTime) {
    const int level = User::progress.level;
    Play(3, [](ChallengeData& aChallenge) { AgainstOne(aChallenge, "SchoolbusBoss"); });
    ASSERT_TRUE(RunUntilActive());
    RunSeconds(6.0f);
    Kill(FirstAI(), *Vehicles::currentVehicle);
    // The fight is judged once the destruction has been shown.
    ASSERT_TRUE(RunUntilFinished(10.0f));
    EXPECT_EQ(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Victory);
    EXPECT_EQ(Challenges::GetStars(3), 3);
    EXPECT_EQ(ProgressOf("BOSS BUSTER"), 1);
    EXPECT_GE(User::progress.XP, 1000);
    EXPECT_EQ(User::progress.level, User::CalculateLevel());
    EXPECT_GE(User::progress.level, level);
}

TEST_F(ChallengePlayTest, ADailyRaceDoublesItsExperienceInItsOwnSlot) {
    const int money = User::progress.money;
    Play(1, [](ChallengeData& aChallenge) {
        aChallenge.isDaily = true;
        aChallenge.laps = 1;
        aChallenge.aiCount = 0;
        aChallenge.awards.vehicle.clear();
    });
    ASSERT_TRUE(RunUntilActive());
    ASSERT_TRUE(RunUntilFinished(150.0f));
    const VehicleRaceData& race = Vehicles::currentVehicle->race;
    EXPECT_EQ(Challenges::currentChallengeResultsData.XP, 1400);
    EXPECT_EQ(User::progress.XP, 1400 + 2 * race.XP);
    EXPECT_EQ(User::progress.money, money + 14500 + 7000 + race.money);
    EXPECT_TRUE(User::progress.dailyChallengeProgress[0].cleared);
    EXPECT_FALSE(User::progress.challengeProgress[1].cleared);
    EXPECT_EQ(Challenges::GetStars(1), 0);
    EXPECT_EQ(ProgressOf("DAREDEVIL"), 0);
}

TEST_F(ChallengePlayTest, RetryingAtAnyMomentLeavesNothingOfTheOldRun) {
    // Leave during the load, during the count-down and during the results.
    const auto retryAfter = [&](float aGameSeconds) {
        Play(2, [](ChallengeData& aChallenge) { AgainstOne(aChallenge, "A7AI1"); });
        RunSeconds(aGameSeconds);
    };
    retryAfter(0.0f);
    retryAfter(2.0f);
    Play(2, [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge, "A7AI1");
        aChallenge.takeDowns = 1;
    });
    ASSERT_TRUE(RunUntilActive());
    Kill(FirstAI(), *Vehicles::currentVehicle);
    RunSeconds(2.0f);  // the results sequence is under way

    Play(2, [](ChallengeData& aChallenge) { AgainstOne(aChallenge, "A7AI1"); });
    ASSERT_TRUE(RunUntilActive());
    RunSeconds(15.0f);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Active);
    EXPECT_EQ(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Unknown);
    EXPECT_EQ(Challenges::currentChallengeProgressData.AIBuilt, 1);
    EXPECT_EQ(Challenges::currentChallengeProgressData.playersBuilt, 1);
    EXPECT_EQ(Vehicles::allVehicles.size(), 2u);
    EXPECT_EQ(log.Count("Hide results"), 0);
}

TEST_F(ChallengePlayTest, RetryingDuringASlowMotionDeathStartsTheNewRunAtFullSpeed) {
    const auto teamBattle = [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge, "A7AI1");
        aChallenge.takeDowns = 3;
    };
    Play(2, teamBattle);
    ASSERT_TRUE(RunUntilActive());
    RunSeconds(6.0f);
    Kill(*Vehicles::currentVehicle, FirstAI());
    RunFrames(5);
    ASSERT_LT(Time::Scale(), 1.0f);  // the destruction is being shown

    Play(2, teamBattle);
    ASSERT_TRUE(RunUntilActive());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Challenges::currentChallengeProgressData.AITakeDowns, 0);
    RunSeconds(10.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Active);
}

TEST_F(ChallengePlayTest, RetryingWhileSteeringARedeemerLeavesNoMissileInTheNewRun) {
    User::progress.controller = Vehicles::Controller::User;
    UserVehicleData* car = User::GetUserVehicleData("A7", 1);
    ASSERT_NE(car, nullptr);
    car->weapons.special = {"Redeemer"};
    const auto teamBattle = [](ChallengeData& aChallenge) {
        AgainstOne(aChallenge, "A7AI1");
        aChallenge.takeDowns = 3;
    };
    Play(2, teamBattle);
    ASSERT_TRUE(RunUntilActive());
    SceneObject::Create("Pad")->Add<GameInputs>();  // the driving pad that the HUD would bring
    RunSeconds(6.0f);                               // past the weapons count-down
    const Handle<SpecialWeaponScript> redeemer =
        Vehicles::currentVehicle->weapons.specialWeapons.front().As<SpecialWeaponScript>();
    ASSERT_TRUE(redeemer);
    for (int second = 0; second < 120 && redeemer->coolDownActive; ++second) RunSeconds(1.0f);
    Input::Push(KeyEvent{Key::Q, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Q, false});
    RunSeconds(4.0f);  // the missile has left its rail and is in the player's hands
    ASSERT_FALSE(Scene::FindAll<RedeemerUserController>().empty()) << "the special was never steered";

    Play(2, teamBattle);
    ASSERT_TRUE(RunUntilActive());
    EXPECT_TRUE(Scene::FindAll<RedeemerUserController>().empty());
    EXPECT_TRUE(Projectiles::allProjectiles.empty());
    EXPECT_EQ(Time::Scale(), 1.0f);
    RunSeconds(15.0f);  // longer than the old missile could have flown on
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Active);
    EXPECT_EQ(Challenges::currentChallengeProgressData.AITakeDowns, 0);
    EXPECT_EQ(Challenges::currentChallengeProgressData.playersTakeDowns, 0);
    EXPECT_FLOAT_EQ(Vehicles::currentVehicle->data.health, Vehicles::currentVehicle->data.maxHealth);
}

TEST_F(ChallengePlayTest, FiftyTrackLoadsLeaveTheSceneAndTheMemoryAsLargeAsAFew) {
    int objectsAfterFirst = 0;
    long memoryAfterFew = 0;
    for (int load = 1; load <= 50; ++load) {
        Play(1, [](ChallengeData& aChallenge) { AgainstOne(aChallenge, "A7AI1"); });
        ASSERT_TRUE(RunUntilActive()) << load;
        RunFrames(30);
        if (load == 2) objectsAfterFirst = Scene::ObjectCount();
        // The allocator keeps some pages back once it has them, so the first loads may still grow it.
        if (load == 10) memoryAfterFew = ResidentKilobytes();
    }
    EXPECT_EQ(Scene::ObjectCount(), objectsAfterFirst);
    RecordProperty("residentGrowthKB", std::to_string(ResidentKilobytes() - memoryAfterFew));
    // Forty more loads, each of which builds some thousand objects and meshes, may not add 4 MB.
    EXPECT_LT(ResidentKilobytes() - memoryAfterFew, 4096);
}
