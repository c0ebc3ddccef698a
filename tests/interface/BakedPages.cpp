/*
 * Puts one baked menu page on the fixture's canvas and drives it with input events, as a player's
 * mouse would. The constructor registers the page components, loads the page, hangs it on the
 * canvas and leaves it closed, so a test must open it before clicking.
 */
#include "BakedPages.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/platform/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "interface/MenuPageComponents.h"
#include "services/AdManager.h"
#include "services/MaxAdmanager.h"
#include "services/house/HouseAdMediation.h"
#include "support/TestSupport.h"

BakedPage::BakedPage(const char* aName, std::initializer_list<const char*> someOtherPages)
    : ui(someOtherPages) {
    RegisterMenuPageComponents();
    page = Loader::LoadChildObject("2D/MenuPages", aName);
    page->SetParent(ui.canvasObject.Get(), SceneObject::Keep::LocalPose);
    page->SetActive(false);
}

void BakedPage::ClickAt(const SceneObject& aWidget) {
    const Handle<Canvas> canvas = ui.canvasObject->Get<Canvas>();
    const Handle<RectTransform> rect = aWidget.Get<RectTransform>();
    // From the pivot to the centre: a pivot of (0, 1) on a 200 by 50 widget gives (100, -25).
    const Vector2 toCentre = Scale(Vector2{0.5f, 0.5f} - rect->pivot, rect->Size());
    const Vector2 pixel = canvas->CanvasToScreen(rect->CanvasPosition() + toCentre);
    // Move, press and release each get a frame of their own, so the pointer is over the widget
    // before the button goes down.
    Input::Push(MouseMoveEvent{pixel, {}});
    RunFrames(1);
    Input::Push(MouseButtonEvent{MouseButton::Left, true});
    RunFrames(1);
    Input::Push(MouseButtonEvent{MouseButton::Left, false});
    RunFrames(1);
}

void BakedPage::Save(const Image& aPicture, const std::string& aName) {
    const std::filesystem::path folder = ContentFolder().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    aPicture.SavePng(folder / (aName + ".png"));
}

void UseHouseAdsAndStoreTheProfile() {
    User::userData.loadSave = true;
    Services::ads = std::make_shared<HouseAdMediation>(ServiceSettings{});
    const Handle<SceneObject> ads = SceneObject::Create("Ads");
    ads->Add<MaxAdmanager>();
    ads->Add<AdManager>();
    RunFrames(3);
    RunSeconds(1.2f);  // the units have loaded
}
