/*
 * Checks the developer aids: the frame counter, the services log and the corners of a bounds box.
 * The counter and the log hang on the shared state in Game, which the tests change between calls
 * to show what each change lets through.
 */
#include "FoundationFixture.h"
#include "engine/scene/Time.h"
#include "foundation/developer/Debug.h"
#include "foundation/developer/DrawBounds.h"
#include "foundation/developer/FPSCounter.h"

namespace {

using DeveloperTools = FoundationTest;

TEST_F(DeveloperTools, TheFrameCounterWaitsForASecondPeriodBeforeItsMinimum) {
    FPSCounter::Initialize();
    EXPECT_EQ(FPSCounter::ToFullString(), "MIN: Calculating... MAX: 0.00 NOW: 0.00 AVG: Calculating...");
    // 150 frames at about 60 a second last two and a half seconds, enough to get past the first
    // period.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        FPSCounter::Update();
    }
    EXPECT_NE(FPSCounter::min, FPSCounter::noMinimum);
    EXPECT_NEAR(FPSCounter::now, 60, 2);
    EXPECT_NE(FPSCounter::ToFullString().find("MIN: 5"), std::string::npos);
    Game::state.focus = false;
    const int before = FPSCounter::now;
    RunFrames(60);
    // Without focus an update leaves the reading alone, although 60 more frames have passed.
    FPSCounter::Update();
    EXPECT_EQ(FPSCounter::now, before);
}

TEST_F(DeveloperTools, TheServicesLogIsSilentUntilTheShellIsUpAndWhenTurnedOff) {
    Debug::Log("early");
    Game::initialized = true;
    Debug::LogWarning("normal");
    Game::platform.logType = GamePlatformData::LogTypes::Off;
    Debug::LogError("off");
    EXPECT_FALSE(log.Has("early") || log.Has("off"));
    EXPECT_TRUE(log.Has("normal"));
}

TEST_F(DeveloperTools, ABoundsBoxHasItsFrontTowardsMinusZ) {
    DrawBounds bounds;
    bounds.CalcPositons(Bounds{{1, 2, 3}, {1, 1, 1}});
    // Centre z 3 less extent 1 puts the front at z 2; the back is at 4.
    EXPECT_TRUE(Near(bounds.v3FrontTopLeft, {0, 3, 2}));
    EXPECT_TRUE(Near(bounds.v3BackBottomRight, {2, 1, 4}));
}

}  // namespace
