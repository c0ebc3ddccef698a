#include "FinaleFixture.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/Challenge37Trigger.h"
#include "challenges/finale/DestructibleCustomScript.h"
#include "combat/damage/DamageData.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Enums.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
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

void Hit(const Handle<SceneObject>& aTarget, float aDamage) {
    DamageData hit;
    hit.damage = aDamage;
    aTarget->Get<DestructibleCustomScript>()->Damage(hit);
}

}  // namespace

TEST_F(FinaleScriptTest, StartsInThePreCreditsOnALaidStreet) {
    EXPECT_EQ(Script().state, States::PreCredits);
    EXPECT_EQ(Script().bossName, "DESTROY GENERATORS");
    const Handle<SceneObject> tiles = Scene::Find("Track13_Prefab/Tiles");
    EXPECT_EQ(tiles->ChildCount(), 1 + 1 + FinaleSet::tilesBehind);
    EXPECT_FLOAT_EQ(tiles->Child(1)->LocalPosition().z, 600.0f);
    EXPECT_FLOAT_EQ(tiles->Child(21)->LocalPosition().z, -12000.0f);
}

TEST_F(FinaleScriptTest, StreetScrollsAndWrapsAtATileLength) {
    Script().tilesMove = true;
    const Handle<SceneObject> tiles = Scene::Find("Track13_Prefab/Tiles");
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
    for (const auto& row : table) {
        Script().SetState(row.state);
        for (const char* trigger : topTriggers) {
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
    trigger->OnTriggerEnter(*stranger->Add<BoxCollider>());
    EXPECT_TRUE(grinder->IsActiveSelf());

    trigger->OnTriggerEnter(*Vehicles::currentVehicle->Object().Get<Collider>());
    EXPECT_FALSE(grinder->IsActiveSelf());
    EXPECT_TRUE(log.Has("Trigger() called, triggerName: CheckPoint_Grinder_270_Stage2_Dummy"));
    RunFrames(12);
    EXPECT_TRUE(grinder->IsActiveSelf());
}

TEST_F(FinaleScriptTest, DestroyingBothGeneratorsEndsTheFirstFight) {
    Script().SetState(States::DestroyGenerator);
    EXPECT_TRUE(Script().bossActive);
    EXPECT_FLOAT_EQ(Script().bossTimer, 120.0f);
    const float full = generators[0]->Get<DestructibleCustomScript>()->data.health;
    Hit(generators[0], full / 2.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Script().bossHealth, 0.75f);
    for (const Handle<SceneObject>& generator : generators) Hit(generator, full);
    RunFrames(2);
    EXPECT_EQ(Script().state, States::Transition1);
    EXPECT_FALSE(Script().bossActive);
}

// The target falling in the frame in which the clock runs out is still a lost fight, and the script stays.
TEST_F(FinaleScriptTest, AFightLostAsItsTargetFallsStaysLost) {
    Script().SetState(States::DestroyGenerator);
    Script().bossTimer = frameTime / 2.0f;
    for (const Handle<SceneObject>& generator : generators) Hit(generator, 10000.0f);
    RunFrames(1);
    EXPECT_EQ(Script().state, States::DestroyGenerator);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
}

// A car that coasts into the jump after the clock ran out must not reach the crash, which pays the victory.
TEST_F(FinaleScriptTest, TriggersDoNothingOnceTheChallengeHasEnded) {
    Script().SetState(States::Jump);
    Script().bossTimer = frameTime / 2.0f;
    RunFrames(1);
    ASSERT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    Script().Trigger("CheckPoint_JumpTheShark_20_Jump_Dummy");
    EXPECT_EQ(Script().state, States::Jump);
}

TEST_F(FinaleScriptTest, ResetStopsTheFinaleForGood) {
    Script().SetState(States::DestroyGenerator);
    Challenge37Script::Reset();
    Challenge37Script::Reset();
    const float left = Script().bossTimer;
    RunFrames(5);
    EXPECT_FLOAT_EQ(Script().bossTimer, left);
    EXPECT_FALSE(Script().Object().IsActiveSelf());
}

TEST_F(FinaleScriptTest, AMissingResetPointLeavesTheCarWhereItIs) {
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
    for (const char* loop : Challenge37Script::loopingSounds) {
        auto clip = std::make_shared<AudioClip>(*heard);
        clip->name = std::string(loop) + "_SFX";
        ASSERT_TRUE(Audio::PlaySFX(Asset<AudioClip>(clip), 1.0f, -1));
        ASSERT_TRUE(Audio::IsPlaying(loop));
    }
    Challenges::Reset();
    for (const char* loop : Challenge37Script::loopingSounds) EXPECT_FALSE(Audio::IsPlaying(loop)) << loop;
}

// The pause page's retry creates the next run without a reset; the finale must not run on during the load.
TEST_F(FinaleScriptTest, CreatingAnotherChallengeStopsTheRunningFinale) {
    Script().SetState(States::DestroyGenerator);
    Challenges::Create(Challenges::GetChallengeData(1));
    ASSERT_TRUE(Challenge37Script::instance);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_FALSE(Script().Object().IsActiveSelf());
}

// A generator authored with its own body keeps it exactly as it was made.
TEST_F(FinaleScriptTest, TargetsKeepTheirAuthoredBody) {
    const Handle<RigidBody> authored = generators[1]->Add<RigidBody>();
    authored->SetMass(12345.0f);
    Script().SetState(States::DestroyGenerator);
    EXPECT_EQ(generators[1]->Get<RigidBody>(), authored);
    EXPECT_FLOAT_EQ(generators[1]->Get<RigidBody>()->Mass(), 12345.0f);
    ASSERT_TRUE(generators[0]->Get<DestructibleCustomScript>());
}
