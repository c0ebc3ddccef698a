/*
 * Checks when a fade started through Interface::Fade shows, ends and calls back. Named fades are
 * children of one Fade container, and time is advanced to just before or just after the fixture's
 * fadeSeconds. A callback runs once, after its fade ends or when another known fade replaces it,
 * and is dropped if the new name is not found.
 */
#include "InterfaceFixture.h"
#include "interface/Interface.h"
#include "interface/fades/FadePanelScript.h"
#include "support/TestSupport.h"

namespace {
bool Showing(const InterfaceFixture& aUi, const char* aFade) {
    // Both switches count, as a named fade can be on while its container is off.
    return aUi.canvasObject->Find("Fade")->IsActiveSelf() &&
           aUi.canvasObject->Find("Fade")->Find(aFade)->IsActiveSelf();
}
}  // namespace

TEST(Fades, TheCallbackRunsOnceTheFadeHasEndedAndHidden) {
    InterfaceFixture ui;
    int calls = 0;
    bool hiddenDuringCall = false;
    Interface::Fade("DefaultIn", [&] {
        ++calls;
        // Records the container's state from inside the callback, which proves that hiding comes
        // first.
        hiddenDuringCall = !ui.canvasObject->Find("Fade")->IsActiveSelf();
    });
    EXPECT_TRUE(Showing(ui, "DefaultIn"));
    RunSeconds(InterfaceFixture::fadeSeconds - 0.1f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenDuringCall);
    EXPECT_FALSE(ui.canvasObject->Find("Fade")->IsActiveSelf());
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    // Never listed as an open page, so closing the pages cannot cut it short.
    EXPECT_TRUE(Interface::currentInterface->activePanels.empty());
}

TEST(Fades, ANewFadeCompletesTheRunningOneFirst) {
    InterfaceFixture ui;
    std::vector<std::string> calls;
    Interface::Fade("DefaultIn", [&] { calls.push_back("first"); });
    RunSeconds(0.1f);
    Interface::Fade("DefaultOut", [&] { calls.push_back("second"); });
    // No frame has run since the second call, so the first callback was made inside Fade itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(Showing(ui, "DefaultOut"));
    EXPECT_FALSE(ui.canvasObject->Find("Fade/DefaultIn")->IsActiveSelf());
    RunSeconds(InterfaceFixture::fadeSeconds + 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // The same fade twice restarts it.
    Interface::Fade("DefaultIn", [&] { calls.push_back("third"); });
    RunSeconds(0.3f);
    // Starting the same name again also counts as replacing it: the third callback runs at once,
    // and the fade still shows 0.3 seconds later.
    Interface::Fade("DefaultIn");
    EXPECT_EQ(calls.back(), "third");
    RunSeconds(0.3f);
    EXPECT_TRUE(Showing(ui, "DefaultIn"));
}

// The callbacks switch pages behind the covered screen, and often start the next fade themselves.
TEST(Fades, ACallbackMayStartTheNextFade) {
    InterfaceFixture ui({"Main"});
    bool outDone = false;
    Interface::Fade("DefaultIn", [&] {
        Interface::SetPanelActive("Main", true);
        // Started from inside the ending fade's callback, so the clean-up of the old fade must not
        // hide the new one or lose its callback.
        Interface::Fade("DefaultOut", [&] { outDone = true; });
    });
    RunSeconds(InterfaceFixture::fadeSeconds + 0.1f);
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
    EXPECT_TRUE(Showing(ui, "DefaultOut"));
    RunSeconds(InterfaceFixture::fadeSeconds + 0.1f);
    EXPECT_TRUE(outDone);
}

TEST(Fades, AMissingFadeHidesAllAndDropsItsCallback) {
    InterfaceFixture ui;
    bool called = false;
    Interface::Fade("DefaultIn");
    LogCapture log;
    Interface::Fade("Nowhere", [&] { called = true; });
    EXPECT_TRUE(log.Has("[FadePanel] Fade(). FadeObject not found!"));
    EXPECT_FALSE(ui.canvasObject->Find("Fade")->IsActiveSelf());
    RunSeconds(1.0f);
    EXPECT_FALSE(called);
}

TEST(Fades, RunOnWhileTheGameIsPaused) {
    InterfaceFixture ui;
    bool called = false;
    Time::SetScale(0.0f);
    Interface::Fade("LoadingIn", [&] { called = true; });
    RunSeconds(InterfaceFixture::fadeSeconds + 0.1f);
    EXPECT_TRUE(called);
    // The scale belongs to Time and not to the fixture, so it is put back by hand.
    Time::SetScale(1.0f);
}
