/*
 * Checks what PanelScript does for a page: it puts key triggers and hover sounds on the buttons,
 * passes clicks to OnButton, and runs, repeats or skips the opening sequence. The tests open and
 * close pages through Interface, then click with the fixture's mouse or raise a kInput flag for a
 * frame. Most results are read from the journal. Opening a page writes there too, so tests call
 * Take beforehand to drop those entries, except where the sequence itself is tested.
 */
#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "foundation/kInput.h"
#include "interface/InputTriggerScript.h"
#include "interface/Interface.h"
#include "interface/buttons/ButtonRolloverSFX.h"
#include "support/TestSupport.h"

namespace {
// Keeps duplicates, so a button with two triggers for one key yields that key twice.
std::vector<std::string> Keys(const SceneObject& aButton) {
    std::vector<std::string> keys;
    for (const Handle<InputTriggerScript>& trigger : aButton.GetAll<InputTriggerScript>())
        keys.push_back(trigger->key);
    return keys;
}

// One frame in which a flag of the interface's input layer is up, as the input layer raises it.
void FrameWith(bool& aFlag) {
    // The flags are static and nothing here but this function lowers them again; one left up would
    // act in the next frame as well.
    aFlag = true;
    RunFrames(1);
    aFlag = false;
}
}  // namespace

TEST(PanelBase, NamesWithTagsGetKeyTriggersOnceAndEveryButtonAHoverSound) {
    InterfaceFixture ui({"Main"});
    const Handle<SceneObject> page = ui.canvasObject->Find("Main");
    // Triggers aren't merged by key: "StartRaceBtn" gets submit twice, while "ExtraBtn" gets none.
    const struct {
        const char* name;
        std::vector<std::string> keys;
    } cases[] = {{"RetryBtn", {"customize"}},
                 {"PauseQuitBtn", {"cancel"}},
                 {"ResumeBtn", {"submit"}},
                 {"StartRaceBtn", {"submit", "submit"}},
                 {"ExtraBtn", {}},
                 {"VehicleSelectWeaponsBtn", {"buy"}}};
    for (const auto& c : cases) ui.AddButton(*page, c.name);
    // The second opening is the point: setting the buttons up again would double the triggers and
    // hover sounds counted below.
    Interface::SetPanelActive("Main", true);
    Interface::SetPanelActive("Main", false);
    Interface::SetPanelActive("Main", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<SceneObject> button = page->Find(c.name);
        EXPECT_EQ(Keys(*button), c.keys);
        EXPECT_EQ(button->GetAll<ButtonRolloverSFX>().size(), 1u);
    }
}

TEST(PanelBase, AClickReachesThePageOnceHoweverOftenItOpened) {
    InterfaceFixture ui({"Main"});
    ui.AddButton(*ui.canvasObject->Find("Main"), "QuitBtn", {300.0f, -200.0f});
    for (int opening = 0; opening < 3; ++opening) {
        Interface::SetPanelActive("Main", false);
        Interface::SetPanelActive("Main", true);
    }
    ui.Take();
    ui.Click({300.0f, -200.0f});
    ui.Click({-300.0f, 200.0f});  // beside it
    EXPECT_EQ(ui.Take(), (std::vector<std::string>{"Main.Button:QuitBtn"}));

    // A closed page keeps its buttons but hears nothing from them.
    Interface::SetPanelActive("Main", false);
    ui.Take();
    // Invokes the button's event directly, without the pointer, so the silence must come from the
    // page and not from a click that hits nothing.
    ui.canvasObject->Find("Main/QuitBtn")->Get<Button>()->onClick.Invoke(*ui.canvasObject);
    EXPECT_TRUE(ui.Take().empty());
}

TEST(PanelBase, KeysFireOnReleaseButNotOnAButtonThatIsNotInteractable) {
    InterfaceFixture ui({"Main"});
    const Handle<SceneObject> start = ui.AddButton(*ui.canvasObject->Find("Main"), "StartBtn");
    Interface::SetPanelActive("Main", true);
    ui.Take();
    FrameWith(kInput::UISubmitButtonDown);
    EXPECT_TRUE(ui.Take().empty());
    FrameWith(kInput::UISubmitButtonUp);
    EXPECT_EQ(ui.Take(), (std::vector<std::string>{"Main.Button:StartBtn"}));
    start->Get<Button>()->interactable = false;
    FrameWith(kInput::UISubmitButtonUp);
    EXPECT_TRUE(ui.Take().empty());
}

TEST(PanelBase, TheSequenceRunsAtTheFirstOpeningOnly) {
    InterfaceFixture ui({"Main", "Loading"});
    // Only this page repeats its sequence; "Main" keeps the default.
    ui.canvasObject->Find("Loading")->Get<PanelScript>()->sequenceRunOnce = false;
    for (int opening = 0; opening < 2; ++opening) {
        Interface::SetPanelActive("Main", true);
        Interface::SetPanelActive("Loading", true);
        // One second outlasts the half-second sequences, so each ends and logs ".Skip" before the
        // pages close. In the second round "Main" logs ".Skip" straight after ".Open", with no
        // ".Sequence", while "Loading" runs in full again.
        RunSeconds(1.0f);
        Interface::CloseAll();
    }
    EXPECT_EQ(ui.Take(),
              (std::vector<std::string>{"Main.Open", "Main.Sequence", "Loading.Open", "Loading.Sequence",
                                        "Main.Skip", "Loading.Skip", "Main.Close", "Loading.Close",
                                        "Main.Open", "Main.Skip", "Loading.Open", "Loading.Sequence",
                                        "Loading.Skip", "Main.Close", "Loading.Close"}));
}

// A page's sequence that waits for seconds the player may cut short.
class SkippablePage final : public PanelScript {
public:
    // Negative means the sequence has not got past its wait.
    float endedAt = -1.0f;
    float wait = 3.0f;

private:
    Routine Sequence() override {
        co_await WaitForSecondsSkippable(wait);
        endedAt = Time::Real();
    }
};

TEST(PanelBase, TheSkipKeyCutsEveryWaitShortUntilThePageOpensAgain) {
    InterfaceFixture ui;
    const Handle<SceneObject> page = ui.AddPage("Results");
    // AddPage already put a JournalPage here, which is a PanelScript too. It is disabled before
    // the second script is added, while the lookup by base type can find only that one.
    page->Get<PanelScript>()->SetEnabled(false);
    const Handle<SkippablePage> script = page->Add<SkippablePage>();
    script->sequenceRunOnce = false;

    Interface::SetPanelActive("Results", true);
    const float opened = Time::Real();
    RunSeconds(1.0f);
    EXPECT_LT(script->endedAt, 0.0f);
    FrameWith(kInput::UISkipButtonUp);
    // The wait ends in the frame of the skip key, and the sequence goes on in this one. The limit
    // of 1.2 seconds below is far short of the full wait of 3.
    RunFrames(1);
    EXPECT_GT(script->endedAt, opened);
    EXPECT_LT(script->endedAt, opened + 1.2f);
    EXPECT_TRUE(script->skip);

    // Reopening clears the latch; a wait of 0 ends at its first step, and the sequence goes on in the next
    // frame, as after any nested routine.
    Interface::SetPanelActive("Results", false);
    script->wait = 0.0f;
    script->endedAt = -1.0f;
    Interface::SetPanelActive("Results", true);
    EXPECT_FALSE(script->skip);
    const float reopened = Time::Real();
    RunFrames(1);
    EXPECT_FLOAT_EQ(script->endedAt, reopened + frameTime);
}

// The quit button carries the cancel tag, yet cancel never quits the challenge: its press reaches the page as
// the resume button, and its release does nothing.
TEST(PanelBase, CancelOnThePausePageNeverFiresQuit) {
    InterfaceFixture ui({"Pause"});
    const Handle<SceneObject> page = ui.canvasObject->Find("Pause");
    ui.AddButton(*page, "PauseResumeBtn", {-200.0f, 0.0f});
    ui.AddButton(*page, "PauseQuitBtn", {200.0f, 0.0f});
    Interface::SetPanelActive("Pause", true);
    ui.Take();

    FrameWith(kInput::UICancelButtonUp);
    EXPECT_TRUE(ui.Take().empty());
    // A real press raises both the held flag and the down flag. FrameWith lowers only the one it
    // is given, so the held flag is lowered by hand.
    kInput::UICancelButton = true;
    FrameWith(kInput::UICancelButtonDown);
    kInput::UICancelButton = false;
    EXPECT_EQ(ui.Take(), (std::vector<std::string>{"Pause.Button:PauseResumeBtn"}));
}
