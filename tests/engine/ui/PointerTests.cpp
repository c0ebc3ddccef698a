#include <SDL.h>

#include "Pointers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "support/TestSupport.h"

// Pointer and focus rules, driven by the events that the system would deliver. A page that breaks one of
// them loses a click or fires one that the player never made.

using Events = std::vector<std::string>;

namespace {
Vector2 Centre(const SceneObject& aWidget) {
    return aWidget.Get<RectTransform>()->CanvasPosition();
}
}  // namespace

TEST_F(Pointers, TheTopmostTargetTakesThePress) {
    const Handle<SceneObject> below = Widget("Below", {-100, -50, 200, 100});
    const Handle<SceneObject> above = Widget("Above", {0, -50, 200, 100});  // a later sibling, drawn on top
    AddButton(*below);
    AddButton(*above);

    MoveMouse({50, 0});
    EXPECT_EQ(Take(), (Events{"Above.Enter"}));
    PressMouse(true);
    PressMouse(false);
    EXPECT_EQ(Take(), (Events{"Above.Down", "Above.Up", "Above.Click"}));
    EXPECT_TRUE(UiInputModule::IsPointerOverUi());

    MoveMouse({-80, 0});
    PressMouse(true);
    PressMouse(false);
    EXPECT_EQ(Take(), (Events{"Above.Exit", "Below.Enter", "Below.Down", "Below.Up", "Below.Click"}));
    MoveMouse({400, 0});
    EXPECT_EQ(Take(), (Events{"Below.Exit"}));
    EXPECT_FALSE(UiInputModule::IsPointerOverUi());
}

TEST_F(Pointers, AClickNeedsThePressAndTheReleaseOnOneButton) {
    const Handle<SceneObject> left = Widget("Left", {-300, -50, 200, 100});
    const Handle<SceneObject> right = Widget("Right", {100, -50, 200, 100});
    AddButton(*left);
    AddButton(*right);

    MoveMouse(Centre(*left));
    PressMouse(true);
    MoveMouse(Centre(*right));
    PressMouse(false);
    // The press stays with the button that took it, and enter and exit go on while it is held.
    EXPECT_EQ(Take(), (Events{"Left.Enter", "Left.Down", "Left.Exit", "Right.Enter", "Left.Up"}));

    // Back on the first before the release, it counts.
    PressMouse(true);
    MoveMouse(Centre(*left));
    PressMouse(false);
    EXPECT_EQ(Take(), (Events{"Right.Down", "Right.Exit", "Left.Enter", "Right.Up"}));
}

TEST_F(Pointers, AButtonThatIsNotInteractableStillBlocks) {
    const Handle<SceneObject> below = Widget("Below", {-100, -50, 200, 100});
    const Handle<SceneObject> above = Widget("Above", {-100, -50, 200, 100});
    AddButton(*below);
    AddButton(*above)->interactable = false;

    MoveMouse({0, 0});
    PressMouse(true);
    PressMouse(false);
    EXPECT_EQ(Take(), (Events{"Above.Enter", "Above.Down", "Above.Up"}));
    EXPECT_EQ(above->Get<Button>()->CurrentState(), Button::State::Disabled);
}

TEST_F(Pointers, EnterAndExitGoToTheWholeChain) {
    const Handle<SceneObject> panel = Widget("Panel", {-200, -200, 400, 400});
    const Handle<SceneObject> button = Widget("Button", {-50, -50, 100, 100}, panel.Get());
    const Handle<SceneObject> other = Widget("Other", {300, -50, 100, 100});
    AddButton(*button);

    MoveMouse({150, 150});
    MoveMouse({0, 0});
    MoveMouse({150, 150});
    MoveMouse(Centre(*other));
    EXPECT_EQ(Take(), (Events{"Panel.Enter", "Button.Enter", "Button.Exit", "Panel.Exit", "Other.Enter"}));

    // A press goes to the nearest ancestor that takes presses: the button, not the panel behind it.
    MoveMouse({0, 0});
    Take();
    PressMouse(true);
    EXPECT_EQ(Take(), (Events{"Button.Down"}));
    PressMouse(false);
}

TEST_F(Pointers, AHiddenHeldButtonGetsItsRelease) {
    const Handle<SceneObject> widget = Widget("Button", {-50, -50, 100, 100});
    const Handle<Button> button = AddButton(*widget);
    MoveMouse({0, 0});
    PressMouse(true);
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    Take();

    widget->SetActive(false);
    Frame();
    // It is no longer under the pointer either.
    EXPECT_EQ(Take(), (Events{"Button.Exit", "Button.Up"}));
    PressMouse(false);
    widget->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), Events{"Button.Enter"});
    EXPECT_NE(button->CurrentState(), Button::State::Pressed);
}

TEST_F(Pointers, ADragThatScrollsCancelsTheClick) {
    const Handle<SceneObject> view = Widget("View", {-200, -150, 400, 300});
    view->Add<ClipRect>();
    const Handle<SceneObject> list = Widget("List", {-200, -450, 400, 600}, view.Get());
    const Handle<ScrollView> scroll = view->Add<ScrollView>();
    scroll->content = list->Get<RectTransform>();
    scroll->content->SetCanvasPosition({0, -150});  // its top at the view's top
    const Handle<SceneObject> item = Widget("Item", {-100, 50, 200, 80}, list.Get());
    AddButton(*item);

    // A small wobble is still a click.
    MoveMouse({0, 90});
    PressMouse(true);
    MoveMouse({0, 95});
    PressMouse(false);
    EXPECT_EQ(Take(),
              (Events{"Item.Enter", "List.Enter", "View.Enter", "Item.Down", "Item.Up", "Item.Click"}));

    const float before = scroll->content->CanvasPosition().y;
    PressMouse(true);
    for (int step = 1; step <= 3; ++step) MoveMouse({0, 90.0f + 18.0f * static_cast<float>(step)});
    PressMouse(false);
    EXPECT_EQ(Take(), (Events{"Item.Down", "Item.Up"}));
    EXPECT_GT(scroll->content->CanvasPosition().y, before + 40.0f);
}

TEST_F(Pointers, FingersPressAndReleaseOnTheirOwn) {
    const Handle<SceneObject> left = Widget("Left", {-300, -50, 200, 100});
    const Handle<SceneObject> right = Widget("Right", {100, -50, 200, 100});
    AddButton(*left);
    AddButton(*right);
    // Touch works with the mouse switched off.
    EventSystem::Current()->Object().Get<UiInputModule>()->allowMouseInput = false;
    MoveMouse(Centre(*right));
    EXPECT_EQ(Take(), Events{});

    Finger(1, SDL_FINGERDOWN, Centre(*left));
    Finger(2, SDL_FINGERDOWN, Centre(*right));
    Finger(1, SDL_FINGERUP, Centre(*left));
    EXPECT_EQ(right->Get<Button>()->CurrentState(), Button::State::Pressed);
    Finger(2, SDL_FINGERMOTION, Centre(*left));
    Finger(2, SDL_FINGERUP, Centre(*left));
    Frame();
    EXPECT_EQ(Take(), (Events{"Left.Enter", "Left.Down", "Right.Enter", "Right.Down", "Left.Up", "Left.Click",
                              "Left.Exit", "Right.Exit", "Left.Enter", "Right.Up", "Left.Exit"}));
}

TEST_F(Pointers, KeysMoveTheFocusAndSubmitOnTheRelease) {
    const Handle<SceneObject> left = Widget("Left", {-300, -50, 200, 100});
    const Handle<SceneObject> right = Widget("Right", {100, -50, 200, 100});
    const Handle<SceneObject> below = Widget("Below", {100, -250, 200, 100});
    AddButton(*left)->focusPriority = 1;
    AddButton(*right);
    AddButton(*below);
    const EventSystem& events = *EventSystem::Current();

    Key(SDL_SCANCODE_RIGHT, true);
    Key(SDL_SCANCODE_RIGHT, false);
    // The first key gives the focus to the preferred button; it moves with the next.
    EXPECT_EQ(events.Selected(), left);
    Key(SDL_SCANCODE_RIGHT, true);
    Key(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(events.Selected(), right);
    Key(SDL_SCANCODE_DOWN, true);
    Key(SDL_SCANCODE_DOWN, false);
    EXPECT_EQ(events.Selected(), below);
    Take();

    Key(SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(Take(), Events{"Below.Down"});
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_EQ(Take(), (Events{"Below.Up", "Below.Click"}));

    // A hidden one gives the focus back to the preferred button.
    below->SetActive(false);
    Frame();
    EXPECT_EQ(events.Selected(), left);
}
