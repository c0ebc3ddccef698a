#include "InterfaceFixture.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "interface/Interface.h"
#include "support/TestSupport.h"

namespace {
StatusData Message(const char* aName, int aPriority, float aHold = 0.0f, bool anOverwrite = false) {
    return {.name = aName, .priority = aPriority, .hold = aHold, .overwrite = anOverwrite};
}
}  // namespace

TEST(StatusMessages, AShowingMessageRefusesLowerPrioritiesUnlessTheyOverwrite) {
    const struct {
        int shown;
        int next;
        bool overwrite;
        bool replaces;
    } cases[] = {{5, 3, false, false}, {5, 3, true, true}, {5, 5, false, true}, {5, 7, false, true}};
    InterfaceFixture ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shown << " then " << c.next << (c.overwrite ? " overwriting" : ""));
        Interface::ShowStatus(Message("First", c.shown));
        Interface::ShowStatus(Message("Second", c.next, 0.0f, c.overwrite));
        EXPECT_EQ(ui.canvas->statusData.name, c.replaces ? "Second" : "First");
        EXPECT_TRUE(Interface::IsStatusVisible());
        Interface::HideStatus();
        EXPECT_FALSE(Interface::IsPanelActive("Status"));
        Interface::ShowStatus(Message("Low", -5));
        EXPECT_EQ(ui.canvas->statusData.name, "Low");
    }
}

TEST(StatusMessages, AnOlderTimerHidesANewerMessage) {
    InterfaceFixture ui;
    Interface::ShowStatus(Message("A", 1, 3.0f));
    RunSeconds(1.0f);
    Interface::ShowStatus(Message("B", 1, 3.0f));
    RunSeconds(1.9f);
    EXPECT_TRUE(Interface::IsStatusVisible());
    RunSeconds(0.2f);
    EXPECT_FALSE(Interface::IsStatusVisible());
    EXPECT_EQ(ui.canvas->statusData.name, "None");
    // The hide cancelled B's own timer with it: a message shown now stays.
    Interface::ShowStatus(Message("C", 1));
    RunSeconds(2.0f);
    EXPECT_TRUE(Interface::IsStatusVisible());
}

TEST(StatusMessages, HoldTimersStandStillWhilePaused) {
    InterfaceFixture ui;
    Interface::ShowStatus(Message("A", 1, 1.0f));
    Time::SetScale(0.0f);
    RunSeconds(3.0f);
    EXPECT_TRUE(Interface::IsStatusVisible());
    Time::SetScale(1.0f);
    RunSeconds(1.1f);
    EXPECT_FALSE(Interface::IsStatusVisible());
}

TEST(StatusMessages, TheViewWritesTextsByName) {
    InterfaceFixture ui;
    const Handle<SceneObject> header = ui.canvasObject->Find("Status/Header");
    const Handle<SceneObject> message = ui.canvasObject->Find("Status/Message");
    const struct {
        const char* name;
        const char* header;
        const char* message;
        bool headerShown, messageShown;
    } cases[] = {{"TakeDown", "TAKEDOWN!", "+250XP", true, true},
                 {"NextLap", "NEXT", "NEXT LAP!", false, true},
                 {"Repair", "VEHICLE REPAIRED!", "NEXT LAP!", true, false},  // its message is left as it was
                 {"Unknown", "VEHICLE REPAIRED!", "NEXT LAP!", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatusData record = Message(c.name, 1);
        record.xp = 250;
        Interface::ShowStatus(record);
        EXPECT_EQ(header->Get<UiText>()->text, c.header);
        EXPECT_EQ(message->Get<UiText>()->text, c.message);
        EXPECT_EQ(header->IsActiveSelf(), c.headerShown);
        EXPECT_EQ(message->IsActiveSelf(), c.messageShown);
    }
}

TEST(StatusMessages, ARecordIsReadFromItsDataEntryUnderItsName) {
    InterfaceFixture ui;
    auto entry = std::make_shared<Dictionary>();
    entry->Set("priority", DicEntry(7));
    entry->Set("hold", DicEntry(1.6f));
    entry->Set("overwrite", DicEntry(true));
    auto section = std::make_shared<Dictionary>();
    section->Set("WeaponsArmed", DicEntry(entry));
    Data::shared.Set("Status", DicEntry(section));

    const StatusData shown = Interface::ShowStatus("WeaponsArmed");
    EXPECT_EQ(shown.name, "WeaponsArmed");
    EXPECT_EQ(shown.priority, 7);
    EXPECT_FLOAT_EQ(shown.hold, 1.6f);
    EXPECT_TRUE(shown.overwrite);
    EXPECT_EQ(shown.sound, "None");  // what the entry leaves out keeps its default
    EXPECT_EQ(ui.canvas->statusData.name, "WeaponsArmed");
}
