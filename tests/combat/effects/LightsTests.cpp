/*
 * Checks the fixed pool of lights behind the flashes: AddLightFlash moves a light from freeLights
 * to inUseLights, a LightFlashScript on it fades it, and the spent light returns to freeLights.
 * The two lists together hold as many lights as Quality allows, and inUseLights is kept oldest
 * first, which decides which light is taken over or removed.
 */
#include "../CombatFixture.h"
#include "combat/effects/LightFlashScript.h"
#include "combat/effects/Lights.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Game.h"

namespace {

constexpr std::string_view flashes = R"(LightFlashes_Begin
Muzzle [#range: 7, #intensity: 2.0, #duration: 0.05, #color: [255, 200, 100]]
Bare [#range: 9]
Slow [#delay: 0.1, #range: 12, #intensity: 4.0, #duration: 0.5, #parent: false, #color: [255, 0, 0]]
LightFlashes_End
)";

class LightsTest : public CombatTest {
protected:
    LightsTest() {
        SetData(flashes);
        Quality::pixelLightCount = 4;
        // The pool takes its size from the pixel light count at this call, so the count has to be
        // set before it. Every test starts with four lights.
        Lights::UpdateLightPool();
    }
};

}  // namespace

TEST_F(LightsTest, AFlashBeyondTheBudgetTakesTheOldestLight) {
    const Handle<SceneObject> gun = SceneObject::Create("Gun");
    std::vector<Handle<SceneObject>> lights;
    for (int i = 0; i < 4; ++i) lights.push_back(Lights::AddLightFlash("Slow", Vector3{float(i), 0, 0}));
    EXPECT_TRUE(Lights::freeLights.empty());
    // All four are taken, so the light at the front of the list is reused and moves to the back as
    // the newest.
    const Handle<SceneObject> fifth = Lights::AddLightFlash("Muzzle", *gun);
    EXPECT_EQ(fifth.Get(), lights.front().Get());
    EXPECT_EQ(Lights::inUseLights.back().Get(), fifth.Get());
    EXPECT_EQ(fifth->Parent().Get(), gun.Get());
    // The reused light must not keep its old script as well, or two fades would work on the same
    // intensity.
    EXPECT_EQ(fifth->GetAll<LightFlashScript>().size(), 1u);
}

TEST_F(LightsTest, AFlashFadesLinearlyAndIsGivenBackWhenItsDurationIsSpent) {
    const Handle<SceneObject> light = Lights::AddLightFlash("Muzzle", Vector3::zero);
    ASSERT_TRUE(light);
    const float step = 0.02f;
    RunFrames(1, step);
    // After one step 0.03 s of 0.05 s are left: 2.0 x 0.6 = 1.2.
    EXPECT_NEAR(light->Get<Light>()->intensity, 2.0f * (0.05f - step) / 0.05f, 1e-4f);
    RunFrames(1, step);
    EXPECT_TRUE(light->IsActiveSelf());
    RunFrames(1, step);  // 0.05 - 0.06 is below 0
    EXPECT_FALSE(light->IsActiveSelf());
    EXPECT_EQ(Lights::freeLights.size(), 4u);
}

TEST_F(LightsTest, APausedGameHoldsEveryFade) {
    const Handle<SceneObject> light = Lights::AddLightFlash("Slow", Vector3::zero);
    Game::state.paused = true;
    RunFrames(30);
    // Unpaused before the checks, so that a failing one cannot leave the game paused for the tests
    // that follow.
    Game::state.paused = false;
    EXPECT_TRUE(light->IsActiveSelf());
    // Thirty frames are 0.5 s, enough to get past the delay of 0.1 s and well into the fade, so
    // the untouched 4.0 shows that time stood still.
    EXPECT_FLOAT_EQ(light->Get<Light>()->intensity, 4.0f);
}

TEST_F(LightsTest, AnEntryThatLeavesFieldsOutGetsTheDefaultsWhateverFlashedBefore) {
    Lights::AddLightFlash("Slow", Vector3::zero);
    const std::optional<LightFlashData> bare = Lights::FindFlash("Bare");
    ASSERT_TRUE(bare);
    EXPECT_FLOAT_EQ(bare->range, 9.0f);
    // Slow sets the intensity, delay and parent to other values, so anything left over from it
    // would show here.
    EXPECT_FLOAT_EQ(bare->intensity, 2.5f);
    EXPECT_FLOAT_EQ(bare->delay, 0.0f);
    EXPECT_TRUE(bare->parent);
    EXPECT_FALSE(Lights::FindFlash("Missing"));
    EXPECT_FALSE(Lights::AddLightFlash("Missing", Vector3::zero));
}

TEST_F(LightsTest, WithNoLightAtAllThereIsNoFlash) {
    Quality::pixelLightCount = 0;
    Lights::UpdateLightPool();
    // With both lists empty there is no oldest light to take over either, so the handle is empty.
    EXPECT_FALSE(Lights::AddLightFlash("Muzzle", Vector3::zero));
    EXPECT_TRUE(Lights::inUseLights.empty());
}

TEST_F(LightsTest, ALightOnAnObjectThatIsDestroyedComesBackOrIsReplaced) {
    const Handle<SceneObject> gun = SceneObject::Create("Gun");
    Lights::AddLightFlash("Slow", *gun);  // follows the gun, as a muzzle's does
    gun->Destroy();
    RunFrames(1);
    RunFrames(1);
    // The sum shows that no light is lost with the gun and none is counted twice.
    EXPECT_EQ(Lights::freeLights.size() + Lights::inUseLights.size(), 4u);
    for (const Handle<SceneObject>& light : Lights::freeLights) EXPECT_TRUE(light);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Lights::AddLightFlash("Muzzle", Vector3::zero));
}

TEST_F(LightsTest, ShrinkingThePoolRemovesFreeLightsFirstAndThenTheNewestInUse) {
    for (int i = 0; i < 3; ++i) Lights::AddLightFlash("Slow", Vector3::zero);
    const Handle<SceneObject> oldest = Lights::inUseLights.front();
    Quality::pixelLightCount = 1;
    Lights::UpdateLightPool();
    EXPECT_TRUE(Lights::freeLights.empty());
    ASSERT_EQ(Lights::inUseLights.size(), 1u);
    EXPECT_EQ(Lights::inUseLights.front().Get(), oldest.Get());
    // Three in use and one free shrink to one: the free light goes first, then two of those in
    // use.
    EXPECT_EQ(log.Count("Removing a light from freeLights."), 1);
    EXPECT_EQ(log.Count("Removing a light from inUseLights."), 2);
}
