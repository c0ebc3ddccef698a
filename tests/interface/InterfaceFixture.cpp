/*
 * Builds a small interface by hand and drives it with simulated mouse input. The constructor
 * installs the game, then makes the event system, the canvas, the fade page, the status page and
 * the requested pages, and adds InterfaceScript once they all exist. Pages made by AddPage write
 * to the fixture's one journal, so entries of several pages stand in the order they happened until
 * Take removes them.
 */
#include "InterfaceFixture.h"

#include "app/Wiring.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "interface/fades/FadePanelScript.h"
#include "interface/status/StatusView.h"
#include "interface/tweens/KTweenKinds.h"
#include "support/TestSupport.h"

void JournalPage::OnButton(const std::string& aButtonName) {
    if (journal) journal->push_back(Object().Name() + ".Button:" + aButtonName);
}

void JournalPage::InitializeSpecific() {
    if (journal) journal->push_back(Object().Name() + ".Open");
}

void JournalPage::ShutDownSpecific() {
    if (journal) journal->push_back(Object().Name() + ".Close");
}

// A sequence left to run out also logs ".Skip", because it ends by calling SkipSequence itself
// half a second after ".Sequence".
Routine JournalPage::Sequence() {
    if (journal) journal->push_back(Object().Name() + ".Sequence");
    co_await RealSeconds(0.5f);
    SkipSequence();
}

void JournalPage::SkipSequence() {
    PanelScript::SkipSequence();
    if (journal) journal->push_back(Object().Name() + ".Skip");
}

InterfaceFixture::InterfaceFixture(std::initializer_list<const char*> somePages) {
    InstallGame(ContentFolder());
    const Handle<SceneObject> events = SceneObject::Create("_EventSystem");
    events->Add<UiInputModule>();
    events->Add<EventSystem>();

    canvasObject = SceneObject::Create("_Interface");
    canvasObject->Add<Canvas>();

    const Handle<SceneObject> fade = SceneObject::Create("Fade", canvasObject.Get());
    fade->SetActive(false);
    for (const char* name : {"DefaultIn", "DefaultOut", "LoadingIn"}) {
        const Handle<SceneObject> child = SceneObject::Create(name, fade.Get());
        child->SetActive(false);
        child->Add<UiImage>()->color = Color::black;
        const Handle<KTweenAlpha> tween = child->Add<KTweenAlpha>();
        tween->from = 0.0f;
        tween->to = 1.0f;
        tween->duration = fadeSeconds;
    }
    fade->Add<FadePanelScript>();

    // The status page goes through AddPage as well, so its events appear in the journal beside
    // those of the named pages.
    const Handle<SceneObject> status = AddPage("Status");
    const Handle<StatusView> view = status->Add<StatusView>();
    // The first letter tells the two parts apart: "Header" fills the header fields, "Message" the
    // message fields.
    for (const char* name : {"Header", "Message"}) {
        const Handle<SceneObject> part = SceneObject::Create(name, status.Get());
        part->Add<UiText>();
        (name[0] == 'H' ? view->headerView : view->messageView) = part;
        (name[0] == 'H' ? view->textHeader : view->textMessage) = part->Get<UiText>();
    }
    for (const char* name : somePages) AddPage(name);

    canvas = canvasObject->Add<InterfaceScript>();
    canvas->statusView = view;
}

// The page keeps a plain pointer to the fixture's journal, so it must not log after the fixture is
// gone.
Handle<SceneObject> InterfaceFixture::AddPage(const std::string& aName, SceneObject* aParent) {
    const Handle<SceneObject> page = SceneObject::Create(aName, aParent ? aParent : canvasObject.Get());
    page->SetActive(false);
    page->Add<JournalPage>()->journal = &journal;
    return page;
}

Handle<SceneObject> InterfaceFixture::AddButton(SceneObject& aPage, const std::string& aName,
                                                Vector2 aCentre) {
    const Handle<SceneObject> widget = SceneObject::Create(aName, &aPage);
    const Handle<RectTransform> rect = widget->Add<RectTransform>();
    rect->sizeDelta = {200.0f, 80.0f};
    rect->SetCanvasPosition(aCentre);
    widget->Add<UiImage>()->raycastTarget = true;
    widget->Add<Button>();
    return widget;
}

void InterfaceFixture::MoveMouse(Vector2 aCanvasPoint) {
    // Canvas points count from the middle of the screen and pixels from a corner, so half of 1280
    // × 720 is added: {300, -200} becomes pixel {940, 160}. This holds only while one canvas unit
    // is one pixel.
    const Vector2 pixel{aCanvasPoint.x + 640.0f, aCanvasPoint.y + 360.0f};
    Input::Push(MouseMoveEvent{pixel, {}});
    RunFrames(1);
}

void InterfaceFixture::PressMouse(bool aDown) {
    Input::Push(MouseButtonEvent{MouseButton::Left, aDown});
    RunFrames(1);
}

// Takes three frames: the pointer arrives, then the button goes down, then up.
void InterfaceFixture::Click(Vector2 aCanvasPoint) {
    MoveMouse(aCanvasPoint);
    PressMouse(true);
    PressMouse(false);
}

std::vector<std::string> InterfaceFixture::Take() {
    // Empties the journal in place, so the pointers held by the pages stay valid.
    return std::exchange(journal, {});
}
