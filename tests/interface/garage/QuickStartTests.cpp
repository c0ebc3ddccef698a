#include "../InterfaceFixture.h"
#include "foundation/Game.h"
#include "interface/Interface.h"
#include "support/TestSupport.h"

// A run asks the garage for one page when it comes back from a challenge; the request must act once, or
// every later visit to the garage would land on the same page.
TEST(QuickStart, OpensTheRequestedPageOnceAndForgetsTheRequest) {
    InterfaceFixture ui({"Main", "Bars", "Options", "Help"});
    const struct {
        MenuScenes scene;
        const char* page;
    } cases[] = {{MenuScenes::Options, "Options"}, {MenuScenes::Help, "Help"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Interface::CloseAll();
        Game::helpers.quickStartMenuScene = c.scene;
        Interface::QuickStart();
        RunFrames(2);
        EXPECT_TRUE(Interface::IsPanelActive(c.page));
        EXPECT_EQ(Game::helpers.quickStartMenuScene, MenuScenes::None);
    }
    Interface::CloseAll();
    Interface::QuickStart();
    RunFrames(2);
    EXPECT_FALSE(Interface::IsPanelActive("Options"));
    EXPECT_FALSE(Interface::IsPanelActive("Help"));
}
