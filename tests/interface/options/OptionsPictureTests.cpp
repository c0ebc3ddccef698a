#include <filesystem>

#include "../InterfaceFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Loader.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "support/TestSupport.h"

// The baked options page on the real canvas, driven by the mouse on its drawn pixels at the screen shapes
// that the game must suit. The pictures land beside the build for a person to look at.

namespace {

struct BakedPage {
    explicit BakedPage(const char* aName) : ui({"Main", "Bars"}) {
        RegisterMenuPageComponents();
        page = Loader::LoadChildObject("2D/MenuPages", aName);
        page->SetParent(ui.canvasObject.Get(), SceneObject::Keep::LocalPose);
        page->SetActive(false);
    }

    void ClickAt(const SceneObject& aWidget) {
        const Handle<Canvas> canvas = ui.canvasObject->Get<Canvas>();
        const Handle<RectTransform> rect = aWidget.Get<RectTransform>();
        const Vector2 toCentre = Scale(Vector2{0.5f, 0.5f} - rect->pivot, rect->Size());
        const Vector2 pixel = canvas->CanvasToScreen(rect->CanvasPosition() + toCentre);
        Input::Push(MouseMoveEvent{pixel, {}});
        RunFrames(1);
        Input::Push(MouseButtonEvent{MouseButton::Left, true});
        RunFrames(1);
        Input::Push(MouseButtonEvent{MouseButton::Left, false});
        RunFrames(1);
    }

    static void Save(const Image& aPicture, const std::string& aName) {
        const std::filesystem::path folder = ContentFolder().parent_path() / "pictures";
        std::filesystem::create_directories(folder);
        aPicture.SavePng(folder / (aName + ".png"));
    }

    InterfaceFixture ui;
    Handle<SceneObject> page;
};

}  // namespace

TEST(OptionsPicture, EverySwitchAnswersAClickOnItsDrawnPlaceAtEachScreenShape) {
    const struct { int width, height; } screens[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    BakedPage options("Options");
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Settings::audio.SetMusicVolume(1.0f);
        Settings::graphics.SetShadowSetting(GraphicsData::Levels::Medium);
        Interface::ShowOptions();
        RunFrames(2);
        options.ClickAt(*options.page->FindDescendant("AudioMusic2Btn"));
        EXPECT_EQ(Settings::audio.MusicVolume, 0.3f);
        options.ClickAt(*options.page->FindDescendant("GraphicsShadowsHighBtnText"));
        EXPECT_EQ(Settings::graphics.Shadows, GraphicsData::Levels::High);
        RunFrames(1);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("Options-{}x{}", s.width, s.height));
    }
}
