#include "../InterfaceFixture.h"
#include "engine/input/Input.h"
#include "interface/finale/FinalePages.h"
#include "support/TestSupport.h"

namespace {

// The credits page as its scene lays it out: the scrolling content and the next button.
struct CreditsPage {
    CreditsPage() {
        page = SceneObject::Create("Credits", ui.canvasObject.Get());
        page->SetActive(false);
        planes = SceneObject::Create("CreditsPlanes", page.Get());
        next = SceneObject::Create("CreditsNextBtn", page.Get());
        script = page->Add<CreditsPanelScript>();
        page->SetActive(true);
    }
    float Offset() const { return planes->LocalPosition().y; }

    LogCapture log;
    InterfaceFixture ui;
    Handle<SceneObject> page, planes, next;
    Handle<CreditsPanelScript> script;
};

}  // namespace

// From -716 to 2048 at 50 a second: 55.3 s, then the page moves on as if its button had been pressed. The
// button shows only after 10 s.
TEST(CreditsPage, ScrollsToTheEndAndMovesOnWithTheNextButtonShownAfterTenSeconds) {
    CreditsPage credits;
    EXPECT_FLOAT_EQ(credits.Offset(), -716.0f);
    RunSeconds(9.9f);
    EXPECT_FALSE(credits.next->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(credits.next->IsActiveSelf());
    RunSeconds(9.9f);
    EXPECT_NEAR(credits.Offset(), -716.0f + 50.0f * 20.0f, 1.0f);
    EXPECT_FALSE(credits.log.Has("Button was CreditsNextBtn"));
    RunSeconds(36.0f);
    EXPECT_FLOAT_EQ(credits.Offset(), 2048.0f);
    EXPECT_EQ(credits.log.Count("Button was CreditsNextBtn"), 1);
}

TEST(CreditsPage, HoldingUpKeepsTheCreditsAtTheirStartForever) {
    CreditsPage credits;
    Input::Push(KeyEvent{Key::Up, true});
    RunSeconds(70.0f);
    EXPECT_FLOAT_EQ(credits.Offset(), -716.0f);
    EXPECT_FALSE(credits.log.Has("Button was CreditsNextBtn"));
    Input::Push(KeyEvent{Key::Up, false});
    Input::Push(KeyEvent{Key::Down, true});
    RunSeconds(2.0f);
    EXPECT_NEAR(credits.Offset(), -716.0f + 200.0f * 2.0f, 4.0f);
}
