/*
 * Keeps the state of keyboard, mouse, touches and pads, one frame at a time. Apply sends an event
 * to the On overload for its kind, which updates the state and may note the device as last active.
 * A false result means that the event would blur a change already made in this frame; the state is
 * left as it was, so the event can be applied again after NextFrame. NextFrame clears motion,
 * wheel and typed text and keeps what is held.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/Devices.h"

namespace {

constexpr float DeadZone = 0.2f;

// A nudged desk or a drifting stick must not take the controls away from the device in use.
constexpr float DeliberateMouseMotion = 3.0f;  // pixels in one frame
constexpr float DeliberateStickTilt = 0.4f;

}  // namespace

float Joystick::Axis(PadAxis anAxis) const {
    const float raw = rawAxes[size_t(anAxis)];
    // Rescales what lies beyond the dead zone, so the value grows from 0 without a jump: 0.6 gives
    // (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    return std::copysign(std::clamp((std::abs(raw) - DeadZone) / (1.0f - DeadZone), 0.0f, 1.0f), raw);
}

void Devices::NextFrame() {
    keys.NextFrame();
    mouseButtons.NextFrame();
    mouseMotion = {};
    wheel = 0.0f;
    typedText.clear();
    // An ended touch stays in the list for the rest of its frame. It has to go before the loop
    // below, which would turn it back into a held one.
    std::erase_if(touches, [](const Touch& aTouch) { return aTouch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Held;
        touch.motion = {};
    }
    for (Joystick& joystick : joysticks) {
        joystick.buttons.NextFrame();
    }
}

bool Devices::Apply(const InputEvent& anEvent) {
    return std::visit([this](const auto& aKind) { return On(aKind); }, anEvent);
}

const Joystick* Devices::FindJoystick(int anId) const {
    const auto found = std::ranges::find(joysticks, anId, &Joystick::id);
    return found == joysticks.end() ? nullptr : &*found;
}

template <class States, class Button>
bool Devices::SetButton(States& someStates, Button aButton, bool aDown, ControllerType aType) {
    // Refuses a second change in one frame, so a quick press and release are not lost. Repeating
    // the current state passes.
    if (someStates.Held(aButton) != aDown && someStates.Changed(aButton)) return false;
    someStates.Set(aButton, aDown);
    if (aDown) lastActive = aType;
    return true;
}

bool Devices::On(const KeyEvent& anEvent) {
    if (!SetButton(keys, anEvent.key, anEvent.down, ControllerType::Keyboard)) return false;
    // Key repeats pass SetButton too, so each adds another line break.
    if (anEvent.down && (anEvent.key == Key::Enter || anEvent.key == Key::KeypadEnter)) typedText += '\n';
    return true;
}

bool Devices::On(const TextEvent& anEvent) {
    typedText += anEvent.text;
    return true;
}

bool Devices::On(const MouseMoveEvent& anEvent) {
    if (mouseButtons.AnyChanged()) {
        return false;  // a press or release belongs where it happened
    }
    mousePosition = anEvent.position;
    mouseMotion += anEvent.motion;
    // Tests the sum for the frame, so two moves of 2 pixels in one direction count as deliberate.
    if (std::hypot(mouseMotion.x, mouseMotion.y) >= DeliberateMouseMotion) {
        lastActive = ControllerType::Mouse;
    }
    return true;
}

bool Devices::On(const MouseButtonEvent& anEvent) {
    return SetButton(mouseButtons, anEvent.button, anEvent.down, ControllerType::Mouse);
}

bool Devices::On(const WheelEvent& anEvent) {
    wheel += anEvent.notches;
    lastActive = ControllerType::Mouse;
    return true;
}

bool Devices::On(const TouchEvent& anEvent) {
    const auto touch = std::ranges::find(touches, anEvent.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (anEvent.phase == TouchPhase::Began) {
            touches.push_back({anEvent.finger, TouchPhase::Began, anEvent.position, {}});
            lastActive = ControllerType::Touch;
        }
        return true;
    }
    // A touch that began in this frame takes no move or end until NextFrame has made it Held, and
    // an ended one takes nothing more.
    if (touch->phase != TouchPhase::Held) return false;
    touch->motion += anEvent.position - touch->position;
    touch->position = anEvent.position;
    if (anEvent.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    return true;
}

bool Devices::On(const PadConnectionEvent& anEvent) {
    // Also drops the old entry when a pad connects twice, so an id stays unique and its buttons
    // and axes start afresh.
    std::erase_if(joysticks, [&](const Joystick& aJoystick) { return aJoystick.id == anEvent.pad; });
    if (anEvent.connected) joysticks.push_back({anEvent.pad, anEvent.name, {}, {}});
    return true;
}

bool Devices::On(const PadButtonEvent& anEvent) {
    const auto pad = std::ranges::find(joysticks, anEvent.pad, &Joystick::id);
    // An event from an unknown pad is ignored but counts as taken.
    return pad == joysticks.end() ||
           SetButton(pad->buttons, anEvent.button, anEvent.down, ControllerType::Joystick);
}

bool Devices::On(const PadAxisEvent& anEvent) {
    const auto pad = std::ranges::find(joysticks, anEvent.pad, &Joystick::id);
    if (pad != joysticks.end()) {
        pad->rawAxes[size_t(anEvent.axis)] = anEvent.value;
        // Compares the raw value: a tilt of 0.4 is one that Axis reports as 0.25.
        if (std::abs(anEvent.value) >= DeliberateStickTilt) lastActive = ControllerType::Joystick;
    }
    return true;
}

bool Devices::On(const ReleaseAllEvent&) {
    // Goes past SetButton, so nothing is refused even if it changed in this frame.
    keys.ReleaseAll();
    mouseButtons.ReleaseAll();
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Ended;
    }
    for (Joystick& joystick : joysticks) {
        joystick.buttons.ReleaseAll();
        joystick.rawAxes = {};
    }
    return true;
}
