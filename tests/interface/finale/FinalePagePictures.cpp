/*
 * Opens the pre-credits card and the credits over the complete game interface, lets them run for a
 * while and checks and captures them at three resolutions. The interface has to be installed
 * first, because the picture step reads the canvas of Interface::currentInterface. A picture is
 * taken of the page as it stands, so the seconds run beforehand decide which moment is shown.
 */
#include <cstdlib>

#include "app/Wiring.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "interface/Interface.h"
#include "support/TestSupport.h"

// The finale's two pages as a player sees them, from 4:3 to 21:9. Set INTERFACE_PICTURES to a folder to keep
// the pictures.

namespace {

void InstallInterface() {
    InstallGame(ContentFolder());
    const Handle<SceneObject> events = SceneObject::Create("_EventSystem");
    events->Add<UiInputModule>();
    events->Add<EventSystem>();
    Resources::LoadObject("Prefabs/2D/Interface")->Instantiate();
    ASSERT_TRUE(Interface::currentInterface);
}

// Every shown text lies across the screen's width; the credits run past its top and bottom on purpose.
void Photograph(const std::string& aName, bool aWholeHeight) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        Screen::SetResolution(width, height, false);
        RunFrames(2);
        const std::string picture = aName + "-" + std::to_string(width) + "x" + std::to_string(height);
        const Handle<Canvas> canvas = Interface::currentInterface->canvas;
        // Bounds are measured from the canvas centre, so the limits are plus and minus half its
        // size. A canvas 1000 units wide allows a text from -500.5 to 500.5.
        const Vector2 half = canvas->Size() * 0.5f;
        canvas->ForEachGraphic([&](const ShownGraphic& aShown) {
            // Pictures may bleed over the edge and faded-out texts are not seen, so neither is
            // measured.
            if (!dynamic_cast<UiText*>(aShown.graphic) || aShown.alpha <= 0.0f) return;
            const Rect box = aShown.placement.CanvasBounds();
            EXPECT_GE(box.x, -half.x - 0.5f) << picture << ": " << aShown.graphic->Object().Path();
            EXPECT_LE(box.x + box.width, half.x + 0.5f) << picture << ": " << aShown.graphic->Object().Path();
            if (!aWholeHeight) return;
            EXPECT_GE(box.y, -half.y - 0.5f) << picture << ": " << aShown.graphic->Object().Path();
            EXPECT_LE(box.y + box.height, half.y + 0.5f)
                << picture << ": " << aShown.graphic->Object().Path();
        });
        const Image image = Graphics::CaptureScreen();
        // Without the variable getenv returns null: the screen is still captured, but no file is
        // written.
        if (const char* folder = std::getenv("INTERFACE_PICTURES"))
            image.SavePng(std::string(folder) + "/" + picture + ".png");
    }
}

}  // namespace

TEST(FinalePagePictures, ThePreCreditsTitleCard) {
    InstallInterface();
    Interface::ShowPreCredits();
    RunSeconds(2.0f);
    EXPECT_TRUE(Interface::IsPanelActive("PreCredits"));
    Photograph("PreCredits", true);
}

TEST(FinalePagePictures, TheCreditsHalfWayAndAtTheirEnd) {
    InstallInterface();
    Interface::ShowCredits();
    RunSeconds(24.0f);
    Photograph("CreditsMiddle", false);
    // The page keeps running between the two pictures, so the second shows it after about 54
    // seconds.
    RunSeconds(30.0f);
    Photograph("CreditsEnd", false);
}
