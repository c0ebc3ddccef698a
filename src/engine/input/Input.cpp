/*
 * Collects events as they are pushed and, once per frame, applies them to the devices and lets
 * both players work out their action values from the result. When nothing has happened for a few
 * frames, BeginFrame returns early and the last snapshot stands. Whatever changes an action's
 * value without an event must therefore restart unsettledFrames, as SetMap and SetOnScreenValue
 * do.
 */
#include "engine/input/Input.h"

#include "engine/input/InputMap.h"

namespace {

// An event shows in its own frame, mouse motion falls back to zero in the next, and that edge passes in the
// third.
constexpr int FramesToSettle = 3;

InputMap map;

}  // namespace

void Input::Push(InputEvent anEvent) {
    queue.push_back(std::move(anEvent));
}

void Input::BeginFrame() {
    if (!queue.empty()) unsettledFrames = FramesToSettle;
    if (unsettledFrames == 0) return;
    --unsettledFrames;

    // This comes first, so that the events change the new frame's state and edges are measured
    // against the last.
    devices.NextFrame();
    for (; !queue.empty(); queue.pop_front()) {
        if (const auto* connection = std::get_if<PadConnectionEvent>(&queue.front())) {
            ChangeConnection(*connection);
        } else if (!devices.Apply(queue.front())) {
            // The refused event stays at the front and holds back all those behind it, which keeps
            // their order. If Space goes down and up between two frames, the release waits for the
            // second.
            break;
        }
    }
    player.Update();
    systemPlayer.Update();
}

void Input::ChangeConnection(const PadConnectionEvent& anEvent) {
    const Joystick* known = devices.FindJoystick(anEvent.pad);
    // A second connection of a known pad, or the removal of an unknown one, is ignored.
    if (anEvent.connected == (known != nullptr)) return;
    // Copied first, because applying the event changes the list that the pointer leads into, and
    // the listeners still need the joystick.
    const Joystick joystick = known ? *known : Joystick{anEvent.pad, anEvent.name, {}, {}};
    devices.Apply(anEvent);
    if (anEvent.connected) {
        player.AddJoystick(anEvent.pad);
    } else {
        // Players must not keep the id of a missing pad: InputMap::Read dereferences the lookup
        // unchecked.
        std::erase(player.joysticks, anEvent.pad);
        std::erase(systemPlayer.joysticks, anEvent.pad);
    }
    for (const JoystickListener& listener : anEvent.connected ? connectListeners : disconnectListeners) {
        listener(joystick);
    }
}

Vector2 Input::PointerPosition() {
    return Touches().empty() ? MousePosition() : Touches().front().position;
}

Vector2 Input::PointerMotion() {
    return Touches().empty() ? MouseMotion() : Touches().front().motion;
}

bool Input::PointerHeld() {
    return Touches().empty() ? Held(MouseButton::Left) : Touches().front().phase != TouchPhase::Ended;
}

bool Input::PointerPressed() {
    return Touches().empty() ? Pressed(MouseButton::Left) : Touches().front().phase == TouchPhase::Began;
}

bool Input::PointerReleased() {
    return Touches().empty() ? Released(MouseButton::Left) : Touches().front().phase == TouchPhase::Ended;
}

void Input::OnJoystickConnected(JoystickListener aListener) {
    connectListeners.push_back(std::move(aListener));
}

void Input::OnJoystickDisconnected(JoystickListener aListener) {
    disconnectListeners.push_back(std::move(aListener));
}

// Values are stored by action index, which means nothing under another map, so they start afresh.
// A control held throughout therefore counts as pressed again.
void Input::SetMap(InputMap aMap) {
    map = std::move(aMap);
    player.values.assign(map.ActionCount(), {});
    systemPlayer.values.assign(map.ActionCount(), {});
    unsettledFrames = FramesToSettle;
}

const InputMap& Input::Map() {
    return map;
}

InputPlayer& Input::Player(int) {
    return player;
}

void Input::SetOnScreenValue(std::string_view anAction, float aValue) {
    if (const int index = map.IndexOf(anAction); index >= 0) {
        player.values[index].onScreen = aValue;
        unsettledFrames = FramesToSettle;
    }
}
