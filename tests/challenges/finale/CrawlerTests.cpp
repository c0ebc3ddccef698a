#include "FinaleFixture.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/effects/Rotate.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using CrawlerStates = CrawlerScript::States;

// The reduced finale scene with the crawler's boosters, the one part of its top that these cases watch.
class CrawlerTest : public FinaleScriptTest {
protected:
    void SetUp() override {
        FinaleScriptTest::SetUp();
        crawler = Scene::Find("Crawler_Prefab")->Get<CrawlerScript>();
        for (int i = 1; i <= CrawlerScript::boosterCount; ++i) {
            const std::string number = std::to_string(i);
            SceneObject::Create("CrawlerTopBooster" + number, top.Get())->Add<Rotate>();
            flames.push_back(SceneObject::Create("CrawlerBoosterFlame" + number, top.Get()));
            flames.back()->Add<Rotate>();
        }
    }
    int FlamesShown() const {
        return static_cast<int>(std::count_if(flames.begin(), flames.end(),
                                              [](const auto& aFlame) { return aFlame->IsActiveSelf(); }));
    }

    Handle<CrawlerScript> crawler;
    std::vector<Handle<SceneObject>> flames;
};

}  // namespace

// From the first fight's start the crawler needs 220 s to reach its limit; the run is lost only if it is
// still going, and a run that has already ended just stops the machine.
TEST_F(CrawlerTest, RollingPastItsLimitLosesTheRunUnlessItHasEnded) {
    crawler->Object().SetLocalPosition({0.0f, 0.0f, -4999.0f});
    crawler->SetState(CrawlerStates::Move);
    RunFrames(2);
    EXPECT_EQ(crawler->state, CrawlerStates::Move);
    RunFrames(4);  // two units at 20 a second
    EXPECT_EQ(crawler->state, CrawlerStates::Idle);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    EXPECT_LT(crawler->Object().LocalPosition().z, CrawlerScript::defeatDistance);

    const float stopped = crawler->Object().LocalPosition().z;
    crawler->SetState(CrawlerStates::Move);
    RunFrames(3);
    EXPECT_EQ(crawler->state, CrawlerStates::Idle);
    EXPECT_NEAR(crawler->Object().LocalPosition().z, stopped, 1.0f);
}

TEST_F(CrawlerTest, FlamesLightFiveSecondsAfterTheBoostersUnlessTheCrawlerIsSetIdle) {
    crawler->SetActiveTopBoosters(true);
    RunFrames(static_cast<int>(5.1f / frameTime));
    EXPECT_EQ(crawler->state, CrawlerStates::Launching);
    EXPECT_EQ(FlamesShown(), CrawlerScript::boosterCount);

    crawler->Reset();
    crawler->SetState(CrawlerStates::Idle);
    crawler->SetActiveTopBoosters(true);
    RunFrames(static_cast<int>(2.0f / frameTime));
    crawler->SetState(CrawlerStates::Idle);
    RunFrames(static_cast<int>(4.0f / frameTime));
    EXPECT_EQ(crawler->state, CrawlerStates::Idle);
    EXPECT_EQ(FlamesShown(), 0);
}

TEST_F(CrawlerTest, BoostersBlowOffOneAtATimeAndTheStateRunsOnWithoutThem) {
    crawler->SetCrawlerBoosterFlames(true);
    crawler->SetState(CrawlerStates::ExplodeBoosters);
    RunFrames(static_cast<int>(0.15f / frameTime));
    EXPECT_EQ(FlamesShown(), CrawlerScript::boosterCount - 1);
    RunFrames(static_cast<int>(7.0f / frameTime));
    EXPECT_EQ(FlamesShown(), 0);
    EXPECT_TRUE(crawler->boosters.empty());
    EXPECT_EQ(crawler->state, CrawlerStates::ExplodeBoosters);
}

// The top part dives from its fixed point; its nose ray must meet the street where the ending is staged,
// after which it ploughs, grinds and is nuked, one state after the other.
TEST_F(CrawlerTest, TheDiveMeetsTheStreetAndEndsInTheNuke) {
    const Handle<SceneObject> street = SceneObject::Create("TileStreet_Ground");
    street->SetPosition({0.0f, -1.0f, -300.0f});
    street->Add<BoxCollider>()->SetBox({}, {800.0f, 2.0f, 1200.0f});
    crawler->SetState(CrawlerStates::GoingDown);
    EXPECT_TRUE(Near(top->Position(), {-70.0f, 150.0f, 0.0f}));
    std::vector<CrawlerStates> seen{crawler->state};
    Vector3 hitFrom;
    for (int frame = 0; frame < static_cast<int>(12.0f / frameTime); ++frame) {
        RunFrames(1);
        if (crawler->state == seen.back()) continue;
        if (crawler->state == CrawlerStates::Crash) hitFrom = top->Position();
        seen.push_back(crawler->state);
    }
    const std::vector<CrawlerStates> expected{CrawlerStates::GoingDown, CrawlerStates::Crash,
                                              CrawlerStates::Grind,     CrawlerStates::PreNuke,
                                              CrawlerStates::Nuke,      CrawlerStates::PostNuke};
    EXPECT_EQ(seen, expected);
    // The ray's end point then lies on the ground near (2, 0, -406).
    const Vector3 rayEnd = hitFrom + (-top->Forward()).Normalized() * CrawlerScript::groundRayLength;
    EXPECT_TRUE(Near(rayEnd, {2.0f, 0.0f, -406.0f}, 30.0f));
    EXPECT_FALSE(top->IsActiveSelf());
}

TEST_F(CrawlerTest, TheWorldSinksAndTiltsAwayAndSnapsBackWhenTurnedHalfWay) {
    const Handle<WorldMoverScript> mover = Scene::Find("Track13_Prefab")->Add<WorldMoverScript>();
    RunFrames(1);
    mover->SetState(WorldMoverScript::States::Open);
    RunFrames(static_cast<int>(3.2f / frameTime));
    EXPECT_TRUE(Near(mover->Object().LocalPosition(), {0.0f, -300.0f, 0.0f}, 1e-3f));
    EXPECT_NEAR(Angle(mover->Object().LocalRotation(), Quaternion::AngleAxis(-15.0f, Vector3::right)), 0.0f,
                0.01f);
    EXPECT_EQ(mover->state, WorldMoverScript::States::Idle);

    mover->SetState(WorldMoverScript::States::Close);
    RunFrames(static_cast<int>(1.5f / frameTime));
    const float halfWay = mover->Object().LocalPosition().y;
    EXPECT_GT(halfWay, -300.0f);
    EXPECT_LT(halfWay, 0.0f);
    // Turning back half-way first snaps the world to where the closing began.
    mover->SetState(WorldMoverScript::States::Open);
    EXPECT_TRUE(Near(mover->Object().LocalPosition(), {0.0f, -300.0f, 0.0f}, 1e-3f));
}
