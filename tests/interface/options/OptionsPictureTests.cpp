#include <filesystem>

#include "../BakedPages.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/Loader.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "support/TestSupport.h"

// The baked options page on the real canvas, driven by the mouse on its drawn pixels at the screen shapes
// that the game must suit. The pictures land beside the build for a person to look at.

TEST(OptionsPicture, EverySwitchAnswersAClickOnItsDrawnPlaceAtEachScreenShape) {
    BakedPage options("Options");
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Settings::audio.SetMusicVolume(1.0f);
        Settings::graphics.SetShadowSetting(GraphicsData::Levels::Medium);
        Interface::ShowOptions();
        RunFrames(2);
        options.ClickAt("AudioMusic2Btn");
        EXPECT_EQ(Settings::audio.MusicVolume, 0.3f);
        options.ClickAt("GraphicsShadowsHighBtnText");
        EXPECT_EQ(Settings::graphics.Shadows, GraphicsData::Levels::High);
        RunFrames(1);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("Options-{}x{}", s.width, s.height));
    }
}

// Keys alone: the arrows move the focus over the drawn switches and Enter presses the one in focus.
TEST(OptionsPicture, TheArrowsAndEnterWorkTheSwitchesWithoutAPointer) {
    BakedPage options("Options");
    Interface::ShowOptions();
    RunFrames(2);
    const auto tap = [](Key aKey) {
        Input::Push(KeyEvent{aKey, true});
        RunFrames(1);
        Input::Push(KeyEvent{aKey, false});
        RunFrames(2);
    };
    const auto selected = [] {
        const Handle<SceneObject> focus = EventSystem::Current()->Selected();
        return focus ? focus->Name() : std::string();
    };
    tap(Key::Up);
    for (int step = 0; step < 12 && selected() != "AudioMusic0Btn"; ++step)
        tap(step % 2 ? Key::Left : Key::Up);
    ASSERT_EQ(selected(), "AudioMusic0Btn");
    tap(Key::Enter);
    EXPECT_EQ(Settings::audio.MusicVolume, 0.0f);
    tap(Key::Right);
    tap(Key::Enter);
    EXPECT_EQ(Settings::audio.MusicVolume, 0.1f);
}
