#include "FinaleFixture.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/TimeLord.h"

namespace {

using States = Challenge37Script::States;

// The reduced finale with the world mover on its root; the shots are the finale's own baked ones.
class FinaleShotsTest : public FinaleScriptTest {
protected:
    void SetUp() override {
        FinaleScriptTest::SetUp();
        mover = Scene::Find("Track13_Prefab")->Add<WorldMoverScript>();
        Script().set.worldMover = mover;
        RunFrames(1);
    }
    void RunSeconds(float aSeconds) { RunFrames(static_cast<int>(aSeconds / frameTime + 0.5f)); }

    Handle<WorldMoverScript> mover;
};

}  // namespace

// Six shots of 3, 4, 3, 3, 3 and 3 s: the world sinks as the fifth begins and is gone with the sixth, and the
// end of the last one enters the state that the sequence was started for.
TEST_F(FinaleShotsTest, TheLaunchShotsSinkTheWorldThenHideItAndEndInTheNextState) {
    Script().PlayCameraAnimation("LaunchTop", States::PostLaunch);
    ASSERT_TRUE(Script().animationPlaying);
    RunSeconds(12.8f);
    EXPECT_EQ(mover->state, WorldMoverScript::States::Idle);
    RunSeconds(0.5f);
    EXPECT_EQ(mover->state, WorldMoverScript::States::Open);
    EXPECT_TRUE(Script().set.trackRoot->IsActiveSelf());
    RunSeconds(3.0f);
    EXPECT_FALSE(Script().set.trackRoot->IsActiveSelf());
    EXPECT_EQ(Script().state, States::PreCredits);
    RunSeconds(3.0f);
    EXPECT_FALSE(Script().animationPlaying);
    EXPECT_EQ(Script().state, States::PostLaunch);
}

// Shots count in real time, so slow motion does not stretch them; the wreck's long last shot gives 5 s.
TEST_F(FinaleShotsTest, ShotsRunInRealTimeUnderSlowMotion) {
    Script().PlayCameraAnimation("BossTurretDestroy", States::Jump);
    TimeLord::Manipulate(0.1f, 0.01f, TimeLord::EaseTypes::In);
    RunSeconds(2.0f + 2.0f + 4.8f);
    EXPECT_TRUE(Script().animationPlaying);
    RunSeconds(0.4f);
    EXPECT_EQ(Script().state, States::Jump);
}

TEST_F(FinaleShotsTest, ASequenceWithoutShotsLeavesTheStateAlone) {
    Script().SetState(States::Transition2);
    Script().PlayCameraAnimation("NoSuchSequence", States::Launch);
    EXPECT_FALSE(Script().animationPlaying);
    EXPECT_TRUE(log.Has("No camera animation found with name: NoSuchSequence"));
    RunSeconds(1.0f);
    EXPECT_EQ(Script().state, States::Transition2);
}
