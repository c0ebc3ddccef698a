/*
 * Turns SDL's event queue into the game's own input events and keeps the cursor in step with
 * Input's switches. Pump drains the queue once per call: quit and window events are summed up in
 * the WindowEvents it returns, and the rest go through Translate, which pushes what it recognises
 * to Input. Pushed events only wait there; they take effect in Input::BeginFrame, so Pump has to
 * run before it. Losing the focus touches both paths, since Note reports it and also queues a
 * ReleaseAllEvent.
 */
#include "engine/input/EventPump.h"

#include <SDL.h>
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace {

constexpr Uint32 Subsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// Translate casts SDL's numbers straight to these enums, so their values must match SDL's. The
// asserts check a few entries of each numbering.
static_assert(int(Key::RightAlt) == SDL_SCANCODE_RALT && int(Key::A) == SDL_SCANCODE_A);
static_assert(int(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(PadAxis::RT) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// The system counts window units from the top; the game counts its own pixels from the bottom.
MouseMoveEvent MouseMove(const SDL_MouseMotionEvent& aMotion, Vector2 aScreenSize) {
    // If the window is already gone, these defaults make the scale 1.
    int width = int(aScreenSize.x), height = int(aScreenSize.y);
    if (SDL_Window* window = SDL_GetWindowFromID(aMotion.windowID)) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // The half aims at the middle of a window unit. With a window 100 high and a screen 200 high,
    // row 0 gives 200 - 0.5 * 2 = 199 and row 99 gives 1. Motion is not scaled; only its y is
    // turned over.
    return {{(float(aMotion.x) + 0.5f) * aScreenSize.x / float(width),
             aScreenSize.y - (float(aMotion.y) + 0.5f) * aScreenSize.y / float(height)},
            {float(aMotion.xrel), float(-aMotion.yrel)}};
}

// Buttons other than these three are dropped.
void PushMouseButton(const SDL_MouseButtonEvent& anEvent) {
    const bool down = anEvent.type == SDL_MOUSEBUTTONDOWN;
    switch (anEvent.button) {
        case SDL_BUTTON_LEFT: return Input::Push(MouseButtonEvent{MouseButton::Left, down});
        case SDL_BUTTON_RIGHT: return Input::Push(MouseButtonEvent{MouseButton::Right, down});
        case SDL_BUTTON_MIDDLE: return Input::Push(MouseButtonEvent{MouseButton::Middle, down});
    }
}

// SDL gives finger positions as fractions of the window from the top left, so no window size is
// needed. On an 800 by 600 screen, (0.25, 0.25) becomes (200, 450).
void PushTouch(const SDL_TouchFingerEvent& anEvent, TouchPhase aPhase, Vector2 aScreenSize) {
    const Vector2 position(anEvent.x * aScreenSize.x, (1.0f - anEvent.y) * aScreenSize.y);
    Input::Push(TouchEvent{int(anEvent.fingerId), aPhase, position});
}

void PushPadAxis(const SDL_ControllerAxisEvent& anEvent) {
    if (anEvent.axis >= PadAxisCount) return;
    const auto axis = PadAxis(anEvent.axis);
    // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without
    // the clamp.
    const float value = std::max(float(anEvent.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // SDL's stick y grows downwards, while the game's up is positive. Triggers and x axes keep
    // their sign.
    const bool countsDownwards = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    Input::Push(PadAxisEvent{anEvent.which, axis, countsDownwards ? -value : value});
}

// SDL sends a pad's button and axis events only once it is open. The added event carries a device
// index, but all later events carry the instance id, so that id is what Input is told.
void OpenPad(int aDeviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(aDeviceIndex)) {
        const char* name = SDL_GameControllerName(pad);
        Input::Push(
            PadConnectionEvent{SDL_JoystickGetDeviceInstanceID(aDeviceIndex), true, name ? name : ""});
    }
}

void ClosePad(int anId) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(anId));
    Input::Push(PadConnectionEvent{anId, false, {}});
}

void Translate(const SDL_Event& anEvent, Vector2 aScreenSize) {
    switch (anEvent.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats bring no change of state. The bound matters because Key indexes a bitset of
            // KeyCount bits without a check.
            if (!anEvent.key.repeat && anEvent.key.keysym.scancode < KeyCount) {
                Input::Push(KeyEvent{Key(anEvent.key.keysym.scancode), anEvent.type == SDL_KEYDOWN});
            }
            return;
        case SDL_TEXTINPUT: return Input::Push(TextEvent{anEvent.text.text});
        case SDL_MOUSEMOTION: return Input::Push(MouseMove(anEvent.motion, aScreenSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PushMouseButton(anEvent.button);
        case SDL_MOUSEWHEEL: return Input::Push(WheelEvent{anEvent.wheel.preciseY});
        case SDL_FINGERDOWN: return PushTouch(anEvent.tfinger, TouchPhase::Began, aScreenSize);
        case SDL_FINGERMOTION: return PushTouch(anEvent.tfinger, TouchPhase::Held, aScreenSize);
        case SDL_FINGERUP: return PushTouch(anEvent.tfinger, TouchPhase::Ended, aScreenSize);
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(anEvent.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(anEvent.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return PushPadAxis(anEvent.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (anEvent.cbutton.button < PadButtonCount) {
                Input::Push(PadButtonEvent{anEvent.cbutton.which, PadButton(anEvent.cbutton.button),
                                           anEvent.type == SDL_CONTROLLERBUTTONDOWN});
            }
            return;
    }
}

// When a window changes back and forth within one pump, the last state wins. The release is queued
// in order with the device events, so it also lets go of keys pressed earlier in the same pump.
void Note(const SDL_WindowEvent& anEvent, WindowEvents& someEvents) {
    switch (anEvent.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: someEvents.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            someEvents.focused = false;
            Input::Push(ReleaseAllEvent{});
            break;
        case SDL_WINDOWEVENT_MINIMIZED: someEvents.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: someEvents.minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: someEvents.resized = true; break;
    }
}

}  // namespace

EventPump::EventPump() {
    // Fingers and the mouse are separate pointers; the system must not echo one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Buttons go by their place on the pad, not by the letter printed there, so A is the bottom
    // one on every layout.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(Subsystems) != 0) {
        Log::Warning("[Input] Game pads are not available: {}", SDL_GetError());
    }
}

// SDL counts the users of each subsystem, so this gives up only the constructor's share.
EventPump::~EventPump() {
    SDL_QuitSubSystem(Subsystems);
}

WindowEvents EventPump::Pump(Vector2 aScreenSize) {
    // Cursor changes made during the last frame are applied before this frame's events are read.
    ApplyCursor();
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            events.quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            Note(event.window, events);
        } else {
            Translate(event, aScreenSize);
        }
    }
    return events;
}

// The members remember what SDL was last told, so it is called only on a change. Their initial
// values match both Input's defaults and SDL's own.
void EventPump::ApplyCursor() {
    if (cursorLocked != Input::cursorLocked) {
        cursorLocked = Input::cursorLocked;
        SDL_SetRelativeMouseMode(cursorLocked ? SDL_TRUE : SDL_FALSE);
    }
    if (cursorVisible != Input::cursorVisible) {
        cursorVisible = Input::cursorVisible;
        SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
}
