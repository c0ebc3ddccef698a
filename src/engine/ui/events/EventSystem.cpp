/*
 * Moves the focus between buttons and turns the submit action into Down, Up and Click. A frame
 * drops a focus that has become inactive, reads the navigation axes, brings the focus to something
 * reachable, and only then submits or navigates. Changes of focus go through Select, which also
 * ends a press in progress, so a click cannot land on a button that took the focus midway.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/FocusMap.h"

namespace {

constexpr float firstRepeat = 0.4f;  // real seconds
constexpr float laterRepeats = 0.11f;

Handle<EventSystem> current;

void Send(PointerEvent::Type aType, SceneObject* anObject) {
    if (anObject) PointerEvent{.type = aType, .fromKeys = true}.SendTo(*anObject);
}

float SideHeld(std::string_view anAxis) {
    const InputPlayer& player = Input::SystemPlayer();
    return player.Held(anAxis) ? 1.0f : player.Held(anAxis, InputPlayer::Side::Negative) ? -1.0f : 0.0f;
}

}  // namespace

Handle<EventSystem> EventSystem::Current() {
    return current;
}

bool EventSystem::IsFocusInUse() {
    const ControllerType type = Input::SystemPlayer().LastControllerType();
    return type == ControllerType::Keyboard || type == ControllerType::Joystick;
}

void EventSystem::Select(SceneObject* anObject) {
    if (anObject == selected) return;
    selected = anObject;
    EndPress();
    Send(PointerEvent::Type::Exit, std::exchange(entered, nullptr));
}

void EventSystem::OnEnable() {
    current = this;
}

void EventSystem::OnFrame() {
    if (selected && !selected->IsActive()) Select(nullptr);
    // Read before the early returns, so that the held direction and its repeat time keep up with
    // the keys even while the focus is not in use.
    const Vector2 step = NavigationStep();
    if (!IsFocusInUse()) return EndPress();
    if (Button::Navigable().empty()) return;

    const FocusMap map;
    const SceneObject* before = selected;
    KeepFocusReachable(map);
    if (!selected || !map.IsReachable(*selected)) return EndPress();
    if (step == Vector2::zero) return Submit();
    // A step that first had to bring the focus back is spent on that and does not move it further.
    if (selected == before) Navigate(map, step);
}

// With nothing in reach, as under a fade, the focus stays where it is.
void EventSystem::KeepFocusReachable(const FocusMap& aMap) {
    if (selected && aMap.IsReachable(*selected)) return;
    // A focus that was merely disabled moves to its nearest neighbour; one that is covered, or
    // none at all, starts from the preferred button.
    const bool onlyDisabled = selected && !aMap.IsCovered(*selected);
    if (const Button* next = onlyDisabled ? aMap.NearestTo(*selected) : aMap.Preferred())
        Select(&next->Object());
}

Vector2 EventSystem::NavigationStep() {
    const float vertical = SideHeld("UIVertical");
    const Vector2 direction{vertical == 0.0f ? SideHeld("UIHorizontal") : 0.0f, vertical};
    const bool changed = direction != std::exchange(heldDirection, direction);
    // A direction first held at 10.0 s steps at once, again at 10.4 s and then about every 0.11 s.
    if (!changed && Time::Real() < repeatTime) return {};
    repeatTime = Time::Real() + (changed ? firstRepeat : laterRepeats);
    return direction;
}

void EventSystem::Navigate(const FocusMap& aMap, Vector2 aDirection) {
    if (const Button* next = aMap.NextFrom(*selected, aDirection)) {
        Select(&next->Object());
        entered = selected;
        Send(PointerEvent::Type::Enter, entered);
    }
}

// Like a pointer it clicks on the release, and only what had the focus at the press.
void EventSystem::Submit() {
    const InputPlayer& player = Input::SystemPlayer();
    if (player.Pressed("UISubmit")) {
        pressed = selected;
        Send(PointerEvent::Type::Down, pressed);
    } else if (const Handle<SceneObject> clicked = pressed; clicked && !player.Held("UISubmit")) {
        EndPress();
        Send(PointerEvent::Type::Click, clicked);
    }
}

void EventSystem::EndPress() {
    Send(PointerEvent::Type::Up, std::exchange(pressed, nullptr));
}
