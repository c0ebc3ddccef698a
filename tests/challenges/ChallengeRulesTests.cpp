/*
 * Calls the static challenge, achievement, track and scenery code directly, without playing a
 * race, and checks the states, numbers and log lines it leaves behind. The fixture installs the
 * engine, reloads the shared data and blanks the profile before each test, because Data and User
 * keep their state in statics that outlive a test. Most tests fill in
 * Challenges::currentChallengeData or a local progress record, call one rule and compare the
 * outcome. The fixture itself does not touch currentChallengeData, so several tests begin by
 * assigning a fresh ChallengeData.
 */
#include "challenges/Achievements.h"
#include "challenges/Challenges.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/tracks/TrackData.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"

// The engine on the baked content, the shared data, a fresh profile stored in a scratch folder, and the
// level thresholds 0, 1000, 3000, ... as the data gives them.
class ChallengeRulesTest : public testing::Test {
protected:
    ChallengeRulesTest() {
        // Points storage at the scratch folder before anything can be saved. The folder member
        // already exists here, since members are built before the constructor body runs.
        Application::SetDataFolder(folder.Path());
        Engine::Install(ContentFolder());
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        // The two seeded entries serve levels 1 and 2. From level 3 on the formula takes over:
        // level 3 gives 1 * 2000 + 1000 = 3000 and level 4 gives 5000.
        Data::levels = {0, 1000};
        for (int level = 3; level <= Data::levelCount; ++level)
            Data::levels.push_back((level - 2) * 2000 + 1000);
        // The level is worked out last, after the thresholds and the blank profile are in place,
        // so it cannot reflect the profile of an earlier test.
        User::userData = UserData{};
        User::progress.level = User::CalculateLevel();
    }

    // Appends to the profile's list, so the order of calls is the order of the entries. Nothing
    // stops two entries from sharing a name, which the achievement test relies on.
    static void AddAchievement(const std::string& aName, int anId, int aLimit) {
        AchievementData achievement;
        achievement.name = aName;
        achievement.id = anId;
        achievement.limit = aLimit;
        User::achievements.achievementsList.push_back(achievement);
    }

    ScratchFolder folder;
    LogCapture log;
};

// The side that reaches the count passed in, here 5, settles the battle: 5 to 0 wins, 2 to 5
// loses, and 4 to 4 leaves the state Unknown. IsTeamBattleOver does more than answer: it also
// writes the state, and on a campaign victory it stores three stars, which GetStars reads back by
// challenge index.
TEST_F(ChallengeRulesTest, TeamBattlesEndAtTheKillThatReachesTheCountAndStoreStarsOnlyForTheCampaign) {
    const struct {
        int players, ai;
        bool daily, over;
        ChallengeProgressData::States state;
        int stars;
    } cases[] = {
        {5, 0, false, true, ChallengeProgressData::States::Victory, 3},
        {2, 5, false, true, ChallengeProgressData::States::Defeat, 0},
        {4, 4, false, false, ChallengeProgressData::States::Unknown, 0},
        {5, 0, true, true, ChallengeProgressData::States::Victory, 0},
    };
    // Each case gets an index of its own, 10 to 13, so the stars stored for the first cannot show
    // up in the later cases that expect none.
    int index = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        Challenges::currentChallengeData.index = index;
        Challenges::currentChallengeData.isDaily = c.daily;
        ChallengeProgressData progress;
        progress.playersTakeDowns = c.players;
        progress.AITakeDowns = c.ai;
        EXPECT_EQ(progress.IsTeamBattleOver(5), c.over);
        EXPECT_EQ(progress.state, c.state);
        EXPECT_EQ(Challenges::GetStars(index), c.stars);
        ++index;
    }
}

// With a player built, 2 of 2 opponents home is a defeat, while 1 of 2 lets the race go on. The
// last two rows have no player built: there 0 finished equals 0 built, which a bare comparison
// would take for a side that is done, yet the state must stay Unknown.
TEST_F(ChallengeRulesTest, ARaceIsLostOnceEveryOpponentHasFinishedAndIsNeverDecidedWithoutAPlayer) {
    const struct {
        int players, playersDone, ai, aiDone;
        bool over;
        ChallengeProgressData::States state;
    } cases[] = {
        {1, 0, 2, 2, true, ChallengeProgressData::States::Defeat},
        {1, 0, 2, 1, false, ChallengeProgressData::States::Unknown},
        {0, 0, 2, 1, false, ChallengeProgressData::States::Unknown},
        {0, 0, 0, 0, false, ChallengeProgressData::States::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " " << c.ai << " " << c.aiDone);
        ChallengeProgressData progress;
        progress.playersBuilt = c.players;
        progress.playersFinished = c.playersDone;
        progress.AIBuilt = c.ai;
        progress.AIFinished = c.aiDone;
        EXPECT_EQ(progress.IsBattleOver(), c.over);
        EXPECT_EQ(progress.state, c.state);
    }
}

// One opponent is built in every row, so one destroyed means the boss is gone. With 20 seconds
// left that wins; a living boss keeps the fight open until the clock reads 0, which loses it.
TEST_F(ChallengeRulesTest, ABossFightIsWonOnlyWhileTimeIsLeft) {
    Challenges::currentChallengeData.index = 3;
    const struct {
        int destroyed;
        float left;
        bool over;
        ChallengeProgressData::States state;
    } cases[] = {
        {1, 20.0f, true, ChallengeProgressData::States::Victory},
        {0, 20.0f, false, ChallengeProgressData::States::Unknown},
        {0, 0.0f, true, ChallengeProgressData::States::Defeat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Challenges::currentChallengeData.defaultTimeAsSeconds = c.left;
        ChallengeProgressData progress;
        progress.AIBuilt = 1;
        progress.AIDestroyed = c.destroyed;
        EXPECT_EQ(progress.IsBossBattleOver(), c.over);
        EXPECT_EQ(progress.state, c.state);
    }
    // The defeat in the last row comes after the victory in the first, and it must not take back
    // the three stars stored for index 3.
    EXPECT_EQ(Challenges::GetStars(3), 3);
}

TEST_F(ChallengeRulesTest, TheBossClockStopsAtNoughtAndLosesTheFightAtOnce) {
    Challenges::currentChallengeData.challengeType = ChallengeTypes::Boss;
    Challenges::currentChallengeData.challengeState = ChallengeStates::Active;
    // The frame below lasts 0.5 s, longer than the 0.3 s left, so plain subtraction would give
    // -0.2. The clock must be held at exactly 0 instead.
    Challenges::currentChallengeData.defaultTimeAsSeconds = 0.3f;
    RunFrames(1, 0.5f);  // the frame whose time the clock takes
    // This single call has to settle everything: the progress record turns to Defeat and the
    // challenge to Finished, with no further frame in between.
    Challenges::currentChallengeProgressData.UpdateBossTimer();
    EXPECT_EQ(Challenges::currentChallengeData.defaultTimeAsSeconds, 0.0f);
    EXPECT_EQ(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Defeat);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
}

TEST_F(ChallengeRulesTest, ADailyWinDoublesExperienceNotMoneyAndMarksOnlyItsOwnSlot) {
    AddAchievement("PACKRAT", 11, 100);
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge = ChallengeData{};
    challenge.isDaily = true;
    // A daily's index counts from 1 and its slots from 0, so index 2 is kept in
    // dailyChallengeProgress[1]. The campaign's list is indexed by the number itself, and its
    // entry 2 must stay uncleared.
    challenge.index = 2;
    challenge.challengeType = ChallengeTypes::Team;
    challenge.awards.money = 1500;
    challenge.awards.XP = 400;
    challenge.prestigeTime = 60000;
    // The results are shared and outlive a call, so they are emptied to keep earlier figures out
    // of the comparisons below.
    Challenges::currentChallengeResultsData = {};
    // Money is compared with the balance before the call, so the check does not depend on what a
    // fresh profile starts with.
    const int money = User::progress.money;

    Challenges::Rewards();

    // The award of 400 is doubled to 800 both in the results and in the profile, whose experience
    // starts at 0. The 1500 of money is paid once.
    EXPECT_EQ(Challenges::currentChallengeResultsData.XP, 800);
    EXPECT_EQ(User::progress.XP, 800);
    EXPECT_EQ(User::progress.money, money + 1500);
    EXPECT_TRUE(User::progress.dailyChallengeProgress[1].cleared);
    EXPECT_FALSE(User::progress.challengeProgress[2].cleared);
    // No vehicle of the player's side set a time, so prestige is out of reach.
    EXPECT_EQ(Challenges::currentChallengeResultsData.prestigeMoney, 0);
}

TEST_F(ChallengeRulesTest, AnUnknownAwardOrAMissingRecordStillPaysAndSaves) {
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge = ChallengeData{};
    // Two things go wrong in this reward: index 99 has no progress record and NoSuchCar names no
    // vehicle. Each is only logged, and neither may keep the money or the unlocking of challenge 4
    // from going through.
    challenge.index = 99;
    challenge.challengeType = ChallengeTypes::Battle;
    challenge.awards.money = 700;
    challenge.awards.challenge = 4;
    challenge.awards.vehicle = "NoSuchCar";
    Challenges::currentChallengeResultsData = {};
    const int money = User::progress.money;

    Challenges::Rewards();

    EXPECT_EQ(User::progress.money, money + 700);
    EXPECT_NE(std::find(User::progress.challenges.begin(), User::progress.challenges.end(), 4),
              User::progress.challenges.end());
    EXPECT_TRUE(log.Has("NoSuchCar"));
    EXPECT_TRUE(log.Has("No progress record for challenge 99"));
    // Blanking the profile in memory first proves that the 700 comes back from what Rewards
    // stored, and not from values still held in User::progress.
    User::userData = UserData{};
    ASSERT_TRUE(User::Load());
    EXPECT_EQ(User::progress.money, money + 700);
    Faults::Take();
}

TEST_F(ChallengeRulesTest, AHiddenPackageIsKeptInTheDailySlotForADaily) {
    Challenges::currentChallengeData = ChallengeData{};
    Challenges::currentChallengeData.isDaily = true;
    Challenges::currentChallengeData.index = 1;
    EXPECT_EQ(Challenges::GetUserProgress(), &User::progress.dailyChallengeProgress[0]);
    // Index 1 gave the first daily slot, but there is no slot for index 4. The answer is then null
    // rather than a campaign record, so callers must check the pointer.
    Challenges::currentChallengeData.index = 4;
    EXPECT_EQ(Challenges::GetUserProgress(), nullptr);
    Challenges::currentChallengeData.isDaily = false;
    Challenges::currentChallengeData.index = 1;
    EXPECT_EQ(Challenges::GetUserProgress(), &User::progress.challengeProgress[1]);
}

TEST_F(ChallengeRulesTest, AnAchievementCompletesOnceAtItsLimit) {
    AddAchievement("SPEED DEMON", 7, 3);
    // Both entries carry one name, and updates reach only the first. The second, with a limit of
    // 1, would complete at the first win if it were touched.
    AddAchievement("SPEED DEMON", 8, 1);
    for (int win = 1; win <= 4; ++win) Achievements::UpdateAchievement("SPEED DEMON");
    const std::vector<AchievementData>& list = User::achievements.achievementsList;
    EXPECT_EQ(list[0].progress, 4);
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[1].progress, 0);
    // Win 3 reaches the limit and logs the completion; win 4 still raises the progress to 4 but
    // logs that the achievement is already completed. Each line therefore appears once.
    EXPECT_EQ(log.Count("Achievement completed. Achievement was: SPEED DEMON"), 1);
    EXPECT_EQ(log.Count("already completed"), 1);
    Achievements::UpdateAchievement("NO SUCH");
    EXPECT_TRUE(log.Has("No such achievement found. anAchievemenName was: NO SUCH"));
}

TEST_F(ChallengeRulesTest, WaypointMarkersBecomeAClosedDrivingLine) {
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    // Four corners of a 10 by 10 square on the ground, which reaches 200 units each way from the
    // origin, and a fifth at x = 500, well past its edge.
    const Vector3 points[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {500, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        const Handle<SceneObject> marker = SceneObject::Create("Waypoint00" + std::to_string(i + 1));
        // Markers hang 2 above their points, so a waypoint at height 0 shows that it was dropped
        // onto the ground.
        marker->SetPosition(points[i] + Vector3{0, 2, 0});
        // The marker's x scale carries the full width of the road: 12 gives a half width of 6.
        marker->SetLocalScale({12, 1, 1});
    }
    RunFrames(1);
    TrackData track;
    Tracks::BuildWayPoints(track);
    ASSERT_EQ(track.waypoints.size(), 5u);
    EXPECT_TRUE(Near(track.waypoints[0].position, {0, 0, 0}));
    // The first waypoint does not read 0: its distance already holds a leg of 10, the length from
    // the first marker to the second.
    EXPECT_FLOAT_EQ(track.waypoints[0].distanceFromStart, 10.0f);
    EXPECT_FLOAT_EQ(track.waypoints[0].halfWidth, 6.0f);
    // The fifth stands off the ground: it keeps its own place, and the line closes back to the first.
    EXPECT_TRUE(Near(track.waypoints[4].position, {500, 2, 0}));
    // From (500, 2, 0) to the first waypoint at the origin the step is (-500, -2, 0). The
    // direction thus runs between final positions, keeps the small drop, and has length 1.
    EXPECT_TRUE(Near(track.waypoints[4].direction, Vector3{-500, -2, 0}.Normalized()));
    EXPECT_TRUE(log.Has("No ground under Waypoint005"));
    Faults::Take();
}

TEST_F(ChallengeRulesTest, OnlyTheRootsChildrenNamedAfterAnEntryAndThreeDigitsBecomeScenery) {
    Destructibles::Initialize();
    const Handle<SceneObject> root = SceneObject::Create("Track9_Prefab");
    const Asset<Mesh> cube = Resources::Load<Mesh>("3D/Cars/A7#A7Proxy");
    // Barrel001 and Crate002 qualify. Barrel00x fails on its last character, Barrel has no digits,
    // and Lamp001 has the digits but no entry of its name. TrackInvisibleWall03 becomes no scenery
    // either, but is moved to a layer of its own.
    for (const char* name :
         {"Barrel001", "Barrel00x", "Crate002", "Lamp001", "Barrel", "TrackInvisibleWall03"}) {
        const Handle<SceneObject> child = SceneObject::Create(name, root);
        child->Add<MeshRenderer>()->mesh = cube;
    }
    TrackData track;
    // Build finds the scenery through this name, so it must match the root object created above.
    track.rootName = "Track9_Prefab";
    Destructibles::Build(track);
    std::vector<std::string> built;
    for (const Handle<DestructibleScript>& destructible : Destructibles::allDestructibles)
        built.push_back(destructible->Object().Name());
    // Walked from the last child to the first.
    EXPECT_EQ(built, (std::vector<std::string>{"Crate002", "Barrel001"}));
    EXPECT_EQ(Scene::Find("TrackInvisibleWall03")->Layer(), LayerNamed("InvisibleWalls"));
    EXPECT_EQ(Scene::Find("_Destructibles/Barrel001")->Layer(), LayerNamed("Destructibles"));
    EXPECT_FALSE(Scene::Find("Barrel00x")->Get<DestructibleScript>());
}
