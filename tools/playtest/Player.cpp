/*
 * Turns a person's actions into SDL events, pushes them on SDL's queue and runs the game a frame
 * at a time so that it meets them. Pointer, key, text and window actions push one event and run
 * one frame, and the larger gestures are built from these. Frame is where the pump, the session
 * and the player's clock advance together.
 */
#include "playtest/Player.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include <fmt/core.h>
#include "app/GameLoop.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "playtest/Session.h"

// A missing object and a hidden one give the same null, so callers cannot tell them apart.
Handle<SceneObject> Player::Shown(const std::string& aName) {
    const Handle<SceneObject> object = Scene::Find(aName);
    return object && object->IsActive() ? object : nullptr;
}

// Throws ActionFailure before any event is pushed, so a Click that fails here has not touched the
// game's input.
Vector2 Player::Target(const std::string& aName) {
    const Handle<SceneObject> widget = Shown(aName);
    if (!widget) throw ActionFailure(fmt::format("{} is not shown", aName));
    const Handle<Canvas> canvas = Canvas::Shown();
    if (!canvas) throw ActionFailure("no canvas is shown");
    const Vector2 middle = Placement::Of(*widget).CanvasBounds().Center();
    const Handle<SceneObject> hit = canvas->HitTest(middle);
    if (!hit) throw ActionFailure(fmt::format("{} takes no pointer", aName));
    // The hit may be a part inside the widget, such as its label; anything outside it counts as a
    // cover.
    if (!hit->IsChildOf(*widget)) throw ActionFailure(fmt::format("{} is covered by {}", aName, hit->Name()));
    return middle;
}

// Unplugging runs a last frame if a pad is attached, so the session must outlive the player.
Player::~Player() {
    UnplugPad();
}

void Player::Frames(float aSeconds) {
    // Rounds to the nearest whole frame but runs at least one: 2.4 frames' worth of time gives 2,
    // 2.6 gives 3, and 0 gives 1.
    const int count = std::max(1, static_cast<int>(std::lround(aSeconds / Session::frameTime)));
    for (int frame = 0; frame < count; ++frame) Frame();
}

void Player::Frame() {
    const WindowEvents events =
        pump.Pump(Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    // The step is skipped while the window is away, yet the clock and the count below still
    // advance, so a loop that waits on simSeconds ends even when minimised.
    if (AnnounceWindowEvents(events)) session.Step(Session::frameTime);
    simSeconds += Session::frameTime;
    ++frames;
}

void Player::MoveTo(Vector2 aCanvasPoint) {
    const Handle<Canvas> canvas = Canvas::Shown();
    // With no canvas shown, the point is taken as screen pixels.
    const Vector2 pixel = canvas ? canvas->CanvasToScreen(aCanvasPoint) : aCanvasPoint;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(std::lround(pixel.x));
    // On a screen 720 high, row 0 at the bottom becomes 719 and row 719 becomes 0.
    event.motion.y =
        Screen::Height() - 1 - static_cast<int>(std::lround(pixel.y));  // SDL counts from the top
    SDL_PushEvent(&event);
    Frame();
}

// The event's own position stays zero, so Tap and Drag move the pointer first.
void Player::Button(bool aDown) {
    SDL_Event event{};
    event.type = aDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = aDown ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    SDL_PushEvent(&event);
    Frame();
}

void Player::Tap(Vector2 aCanvasPoint) {
    MoveTo(aCanvasPoint);
    Button(true);
    Button(false);
}

// Takes aSteps + 3 frames. With 4 steps the pointer stops at a quarter, half, three quarters and
// the end, and is released there.
void Player::Drag(Vector2 aFrom, Vector2 aTo, int aSteps) {
    MoveTo(aFrom);
    Button(true);
    for (int step = 1; step <= aSteps; ++step)
        MoveTo(aFrom + (aTo - aFrom) * (static_cast<float>(step) / static_cast<float>(aSteps)));
    Button(false);
}

// Sends one change only: a key stays down over later frames until the caller sends its release.
void Player::KeyChange(Key aKey, bool aDown) {
    SDL_Event event{};
    event.type = aDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = aDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(aKey);  // both number keys as the USB standard does
    SDL_PushEvent(&event);
    Frame();
}

// The whole text arrives in one frame as a single event, bounded by SDL's fixed buffer, with no
// key presses beside it.
void Player::Type(const std::string& aText) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", aText.c_str());
    SDL_PushEvent(&event);
    Frame();
}

void Player::WindowEvent(int anEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(anEvent);
    SDL_PushEvent(&event);
    Frame();
}

void Player::Minimise(bool aMinimised) {
    WindowEvent(aMinimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void Player::Focus(bool aFocused) {
    WindowEvent(aFocused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void Player::PlugPad() {
    if (padIndex >= 0) return;
    // A pad that the system knows as a game controller, so that it arrives as a real one would.
    padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
}

void Player::UnplugPad() {
    if (padIndex < 0) return;
    SDL_JoystickDetachVirtual(padIndex);
    // Cleared so that a second call, or the destructor, does nothing.
    padIndex = -1;
    Frame();
}
