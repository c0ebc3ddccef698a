/*
 * Drives the finale's script through its states on a small scene and checks what each change
 * leaves behind. SetUp starts a race without opponents, creates the objects by name, gives the
 * generators health and only then initializes the script. The cases mostly set a state or a field
 * directly, run a few frames and read the script's public fields, so a fight of two minutes ends
 * in one frame. The later cases cover what must stop when a run is lost, reset or replaced by
 * another.
 */
#include "../ChallengePlayFixture.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/Challenge37Trigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Enums.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

#include <algorithm>

namespace {

using States = Challenge37Script::States;

// SetUp creates one object for each name and the arming case checks each name in every state, so
// an entry added here also needs its place in that case's table.
constexpr const char* topTriggers[] = {"CheckPoint_Reset_60_Stage1_Dummy",
                                       "CheckPoint_Reset_60_Stage2_Dummy",
                                       "CheckPoint_PrepareStage2_60_Stage2_Dummy",
                                       "CheckPoint_Grinder_270_Stage2_Dummy",
                                       "CheckPoint_Reset_60_Stage3_Dummy",
                                       "CheckPoint_JumpTheShark_20_Jump_Dummy",
                                       "Marker"};

void Target(SceneObject& anObject, float aHealth) {
    anObject.Add<DestructibleScript>()->data.health = aHealth;
}

// The finale's scene reduced to the objects that the script looks up, on a track that gives a real car.
class FinaleScriptTest : public ChallengePlayTest {
protected:
    void SetUp() override {
        // Both the count and the list of opponents are emptied, which leaves the player's car
        // alone in the race.
        Play(1, [](ChallengeData& aChallenge) {
            aChallenge.aiCount = 0;
            aChallenge.aiVehicles.clear();
        });
        ASSERT_TRUE(RunUntilActive());
        const Handle<SceneObject> root = SceneObject::Create("Track13_Prefab");
        const Handle<SceneObject> tiles = SceneObject::Create("Tiles", root.Get());
        const Handle<SceneObject> tile = SceneObject::Create("Tile", tiles.Get());
        SceneObject::Create("TileDust1_1", tile.Get());
        const Handle<SceneObject> crawler = SceneObject::Create("Crawler_Prefab");
        const Handle<SceneObject> bottom = SceneObject::Create("CrawlerBottom", crawler.Get());
        top = SceneObject::Create("CrawlerTop", crawler.Get());
        for (const char* generator : {"CrawlerGeneratorLeft", "CrawlerGeneratorRight"})
            generators.push_back(SceneObject::Create(generator, bottom.Get()));
        SceneObject::Create("SmallTurret",
                            SceneObject::Create("CrawlerSmallTurretBottom_Dummy", bottom.Get()).Get());
        for (const char* dummy : {"CrawlerSmallTurretTop1_Dummy", "CrawlerSmallTurretTop2_Dummy"})
            SceneObject::Create("SmallTurret", SceneObject::Create(dummy, top.Get()).Get());
        for (const char* trigger : topTriggers) SceneObject::Create(trigger, top.Get());
        for (const char* point :
             {"DestroyGeneratorsReset_Dummy", "Stage3Reset_Dummy", "JumpTheSharkReset_Dummy"})
            SceneObject::Create(point, top.Get());
        const Handle<SceneObject> boss = SceneObject::Create("BossTurret_Prefab", top.Get());
        core = SceneObject::Create("BossTurretCore", SceneObject::Create("BossTurretBase", boss.Get()).Get());
        // Both targets get the same health before the script starts, so a case can work out the
        // share that is left.
        for (const Handle<SceneObject>& generator : generators) Target(*generator, 100.0f);
        Challenge37Script::Initialize();
        ASSERT_TRUE(Challenge37Script::instance);
    }

    Challenge37Script& Script() { return *Challenge37Script::instance; }
    bool Armed(const char* aTrigger) const { return top->Find(aTrigger)->IsActiveSelf(); }

    Handle<SceneObject> top;
    Handle<SceneObject> core;
    std::vector<Handle<SceneObject>> generators;
};

}  // namespace

TEST_F(FinaleScriptTest, StartsInThePreCreditsOnALaidStreet) {
    EXPECT_EQ(Script().state, States::PreCredits);
    EXPECT_EQ(Script().bossName, "DESTROY GENERATORS");
    const Handle<SceneObject> tiles = Scene::Find("Track13_Prefab/Tiles");
    // The count is the tile made in SetUp, one laid ahead at 600 and those behind. Child 21 is the
    // twentieth behind, 20 * 600 = 12000 units back.
    EXPECT_EQ(tiles->ChildCount(), 1 + 1 + FinaleSet::tilesBehind);
    EXPECT_FLOAT_EQ(tiles->Child(1)->LocalPosition().z, 600.0f);
    EXPECT_FLOAT_EQ(tiles->Child(21)->LocalPosition().z, -12000.0f);
}

TEST_F(FinaleScriptTest, StreetScrollsAndWrapsAtATileLength) {
    Script().tilesMove = true;
    const Handle<SceneObject> tiles = Scene::Find("Track13_Prefab/Tiles");
    // One unit short of the 600 at which the street wraps: two units of travel make 601, which
    // wraps to about 1. The last check would fail for a street that stood still at 599.
    tiles->SetLocalPosition({0.0f, 0.0f, 599.0f});
    RunFrames(6);  // 2 units at 20 a second
    EXPECT_GT(tiles->LocalPosition().z, 0.0f);
    EXPECT_LT(tiles->LocalPosition().z, 600.0f);
    EXPECT_LT(tiles->LocalPosition().z, 599.0f);
}

TEST_F(FinaleScriptTest, ArmsTheTriggerVolumesOfEachState) {
    const struct {
        States state;
        std::vector<const char*> armed;
    } table[] = {
        {States::Transition1,
         {"CheckPoint_Reset_60_Stage1_Dummy", "CheckPoint_PrepareStage2_60_Stage2_Dummy"}},
        {States::Transition2, {"CheckPoint_Grinder_270_Stage2_Dummy", "CheckPoint_Reset_60_Stage2_Dummy"}},
        {States::PostLaunch, {"Marker", "CheckPoint_Reset_60_Stage3_Dummy"}},
        {States::BrelkOverlordOuttro, {"CheckPoint_Reset_60_Stage3_Dummy"}},
        {States::Jump, {"CheckPoint_JumpTheShark_20_Jump_Dummy", "CheckPoint_Reset_60_Stage3_Dummy"}},
        {States::Nuke, {}},
    };
    // The rows run on one script without a reset between them, so each also proves that volumes
    // armed by the row before are switched off again. Nuke, with an empty list, must clear the
    // reset volume that Jump left armed.
    for (const auto& row : table) {
        Script().SetState(row.state);
        for (const char* trigger : topTriggers) {
            // The string_view makes the search compare the text; two plain char pointers would be
            // compared by address.
            const bool expected =
                std::find(row.armed.begin(), row.armed.end(), std::string_view(trigger)) != row.armed.end();
            EXPECT_EQ(Armed(trigger), expected) << EnumName(row.state) << " " << trigger;
        }
    }
}

TEST_F(FinaleScriptTest, OnlyThePlayersCarSetsOffAVolumeWhichReArmsAfterATenthOfASecond) {
    Script().SetState(States::Transition2);
    const Handle<SceneObject> grinder = top->Find("CheckPoint_Grinder_270_Stage2_Dummy");
    const Handle<Challenge37Trigger> trigger = grinder->Add<Challenge37Trigger>();
    const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
    // The handler is called directly, so no physics contact is needed. A collider that belongs to
    // another object must leave the volume armed.
    trigger->OnTriggerEnter(*stranger->Add<BoxCollider>());
    EXPECT_TRUE(grinder->IsActiveSelf());

    trigger->OnTriggerEnter(*Vehicles::currentVehicle->Object().Get<Collider>());
    EXPECT_FALSE(grinder->IsActiveSelf());
    EXPECT_TRUE(log.Has("Trigger() called, triggerName: CheckPoint_Grinder_270_Stage2_Dummy"));
    // Twelve frames are 0.2 s at 60 a second, twice the delay before the volume arms itself again.
    RunFrames(12);
    EXPECT_TRUE(grinder->IsActiveSelf());
}

TEST_F(FinaleScriptTest, DestroyingBothGeneratorsEndsTheFirstFight) {
    Script().SetState(States::DestroyGenerator);
    EXPECT_TRUE(Script().bossActive);
    EXPECT_FLOAT_EQ(Script().bossTimer, 120.0f);
    // With the other generator still at 100, the share left is (50 + 100) / 200 = 0.75. The frame
    // that follows is needed because the script takes up the new health as it runs.
    generators[0]->Get<DestructibleScript>()->data.health = 50.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Script().bossHealth, 0.75f);
    generators[0]->Get<DestructibleScript>()->data.health = 0.0f;
    generators[1]->Get<DestructibleScript>()->data.health = 0.0f;
    RunFrames(1);
    EXPECT_EQ(Script().state, States::Transition1);
    EXPECT_FALSE(Script().bossActive);
}

// The target falling in the frame in which the clock runs out is still a lost fight, and the script stays.
TEST_F(FinaleScriptTest, AFightLostAsItsTargetFallsStaysLost) {
    Script().SetState(States::DestroyGenerator);
    // Half a frame is left on the clock, so the next frame uses it up while both generators
    // already stand at zero health. Both endings fall due together, and the checks tell which one
    // won.
    Script().bossTimer = frameTime / 2.0f;
    for (const Handle<SceneObject>& generator : generators)
        generator->Get<DestructibleScript>()->data.health = 0.0f;
    RunFrames(1);
    EXPECT_EQ(Script().state, States::DestroyGenerator);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
}

// A car that coasts into the jump after the clock ran out must not reach the crash, which pays the victory.
TEST_F(FinaleScriptTest, TriggersDoNothingOnceTheChallengeHasEnded) {
    Script().SetState(States::Jump);
    // The jump runs against the clock as well. Cutting it to half a frame ends the challenge
    // within one frame and leaves the state at Jump, which the trigger below would otherwise
    // change.
    Script().bossTimer = frameTime / 2.0f;
    RunFrames(1);
    ASSERT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    // Called straight on the script, so the check holds even if the volume itself could still be
    // entered.
    Script().Trigger("CheckPoint_JumpTheShark_20_Jump_Dummy");
    EXPECT_EQ(Script().state, States::Jump);
}

TEST_F(FinaleScriptTest, ResetStopsTheFinaleForGood) {
    Script().SetState(States::DestroyGenerator);
    Challenge37Script::Reset();
    // The second call shows that a repeated reset does no harm. The instance stays in place
    // afterwards, as the reads through Script() below need it.
    Challenge37Script::Reset();
    const float left = Script().bossTimer;
    RunFrames(5);
    EXPECT_FLOAT_EQ(Script().bossTimer, left);
    EXPECT_FALSE(Script().Object().IsActiveSelf());
}

TEST_F(FinaleScriptTest, AMissingResetPointLeavesTheCarWhereItIs) {
    // No object of this name exists in the scene, so the lookup fails and the script has to log it
    // and carry on.
    Script().resetDummyName = "NoSuchPoint";
    Script().ResetVehicle();
    EXPECT_TRUE(log.Has("SetVehicle could not find dummy named: NoSuchPoint"));
}

// The finale's loops play on the audio holder, which outlives the track: a lost finale must take them along.
TEST_F(FinaleScriptTest, ResetStopsTheLoopsThatWouldFollowIntoTheGarage) {
    const Asset<AudioClip> heard = Resources::Load<AudioClip>("Audio/SFX/Interface/Select_SFX");
    ASSERT_TRUE(heard);
    if (!Audio::audio) Audio::Initialize();
    ASSERT_TRUE(Audio::audio);
    ASSERT_FALSE(Settings::audio.Mute);
    // Each loop is stood in for by a copy of one loadable sound, renamed to the loop's name plus
    // "_SFX", which is how IsPlaying finds it by the bare name. Asserting that it plays keeps the
    // last check from passing on silence.
    for (const char* loop : Challenge37Script::loopingSounds) {
        auto clip = std::make_shared<AudioClip>(*heard);
        clip->name = std::string(loop) + "_SFX";
        ASSERT_TRUE(Audio::PlaySFX(Asset<AudioClip>(clip), 1.0f, -1));
        ASSERT_TRUE(Audio::IsPlaying(loop));
    }
    // Goes through the general reset and not the finale's own, so it also proves that the one
    // reaches the other.
    Challenges::Reset();
    for (const char* loop : Challenge37Script::loopingSounds) EXPECT_FALSE(Audio::IsPlaying(loop)) << loop;
}

// The pause page's retry creates the next run without a reset; the finale must not run on during the load.
TEST_F(FinaleScriptTest, CreatingAnotherChallengeStopsTheRunningFinale) {
    // Starting the fight sets bossActive, so finding it false after Create shows that the new
    // challenge switched it off.
    Script().SetState(States::DestroyGenerator);
    Challenges::Create(Challenges::GetChallengeData(1));
    ASSERT_TRUE(Challenge37Script::instance);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_FALSE(Script().Object().IsActiveSelf());
}
