#include "InterfaceFixture.h"
#include "engine/input/Input.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "interface/menu/MainPanelScript.h"
#include "support/TestSupport.h"

namespace {
// One frame in which a key goes down and the text is typed.
void Type(const std::string& aText) {
    Input::Push(KeyEvent{Key::A, true});
    Input::Push(TextEvent{aText});
    RunFrames(1);
    Input::Push(KeyEvent{Key::A, false});
    RunFrames(1);
}
}  // namespace

TEST(MainMenu, TheDevelopersWordAndEnterSwitchTheCheatsOn) {
    InterfaceFixture ui;
    const Handle<SceneObject> page = SceneObject::Create("Main", ui.canvasObject.Get());
    page->SetActive(false);
    const Handle<MainPanelScript> menu = page->Add<MainPanelScript>();
    Interface::SetPanelActive("Main", true);
    Settings::gameSpecifics.CheatText = "grist";
    Settings::gameSpecifics.Cheats = false;

    Type("gri");
    Type("sx");
    Type("\n");  // a wrong word only clears what was typed
    EXPECT_FALSE(Settings::gameSpecifics.Cheats);
    EXPECT_EQ(menu->cheatText, "");
    Type("this is far too long to type");  // a paste
    EXPECT_EQ(menu->cheatText, "");
    Type("gr");
    Type("ist");
    Type("\r");
    EXPECT_TRUE(Settings::gameSpecifics.Cheats);
}
