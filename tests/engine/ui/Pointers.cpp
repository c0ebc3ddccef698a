/*
 * Turns canvas points, buttons and keys into SDL events, pushes them into SDL's queue and runs a
 * frame, so that input takes the way through the pump to the widgets. Listeners on the widgets
 * write lines into a shared journal, which Take() hands to the test and empties.
 */
#include <gtest/gtest.h>

#include "Pointers.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/UiInputModule.h"
#include "support/TestSupport.h"

namespace {
constexpr Vector2 screen{1280.0f, 720.0f};

// What the system reports: window units from the top left.
std::pair<int, int> WindowPoint(Vector2 aCanvasPoint) {
    // Moves the origin to the top left and flips y: {50, 0} becomes (690, 360).
    return {static_cast<int>(aCanvasPoint.x + screen.x * 0.5f),
            static_cast<int>(screen.y * 0.5f - aCanvasPoint.y)};
}

void Push(SDL_Event anEvent) {
    // A failed assertion returns from Push() alone; the caller still runs its frame.
    ASSERT_EQ(SDL_PushEvent(&anEvent), 1) << SDL_GetError();
}
}  // namespace

Pointers::Pointers() : pump(std::make_unique<EventPump>()) {
    InstallInput();
    InstallUi();
    Input::SetMap(InputMap::Parse(R"({"UIHorizontal": ["Key.Right", "-Key.Left"],
                                     "UIVertical": ["Key.Up", "-Key.Down"], "UISubmit": ["Key.Enter"]})"));
    canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    const Handle<SceneObject> events = SceneObject::Create("EventSystem");
    events->Add<UiInputModule>();
    events->Add<EventSystem>();
}

Handle<SceneObject> Pointers::Widget(const std::string& aName, Rect aRect, SceneObject* aParent) {
    const Handle<SceneObject> widget = SceneObject::Create(aName, aParent ? aParent : canvas.Get());
    const Handle<RectTransform> rect = widget->Add<RectTransform>();
    rect->sizeDelta = aRect.Size();
    rect->SetCanvasPosition(aRect.Center());
    widget->Add<UiImage>()->raycastTarget = true;
    const Handle<EventTrigger> trigger = widget->Add<EventTrigger>();
    const auto note = [this, aName](UiEvent& anEvent, const char* aType) {
        // The listener holds its own share of the journal and a finished line such as
        // "Left.Enter", so it needs neither the fixture nor aName later on.
        anEvent.AddListener([journal = journal, line = aName + "." + aType] { journal->push_back(line); });
    };
    note(trigger->onEnter, "Enter");
    note(trigger->onExit, "Exit");
    note(trigger->onDown, "Down");
    note(trigger->onUp, "Up");
    return widget;
}

Handle<Button> Pointers::AddButton(SceneObject& aWidget) {
    const Handle<Button> button = aWidget.Add<Button>();
    button->onClick.AddListener(
        [journal = journal, line = aWidget.Name() + ".Click"] { journal->push_back(line); });
    return button;
}

void Pointers::MoveMouse(Vector2 aCanvasPoint) {
    SDL_Event event{.type = SDL_MOUSEMOTION};
    std::tie(event.motion.x, event.motion.y) = WindowPoint(aCanvasPoint);
    Push(event);
    Frame();
}

void Pointers::PressMouse(bool aDown) {
    // The event carries no position, its x and y stay 0. The press counts where the last
    // MoveMouse() left the pointer, so move first.
    SDL_Event event{.type = static_cast<Uint32>(aDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP)};
    event.button.button = SDL_BUTTON_LEFT;
    Push(event);
    Frame();
}

void Pointers::Finger(int aFinger, unsigned aType, Vector2 aCanvasPoint) {
    SDL_Event event{.type = aType};
    event.tfinger.fingerId = aFinger;
    // SDL gives touches as fractions of the window: {-200, 0} becomes x = 0.34375, y = 0.5.
    event.tfinger.x = aCanvasPoint.x / screen.x + 0.5f;
    event.tfinger.y = 0.5f - aCanvasPoint.y / screen.y;
    Push(event);
    Frame();
}

void Pointers::Key(int aScanCode, bool aDown) {
    SDL_Event event{.type = static_cast<Uint32>(aDown ? SDL_KEYDOWN : SDL_KEYUP)};
    // Only the scancode is filled in; the key symbol stays 0.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(aScanCode);
    Push(event);
    Frame();
}

void Pointers::Frame() {
    pump->Pump(screen);
    RunFrames(1);
}

std::vector<std::string> Pointers::Take() {
    // Empties the vector in place. A new journal would leave the listeners writing into the old
    // one.
    return std::exchange(*journal, {});
}
