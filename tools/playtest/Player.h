#pragma once

#include <stdexcept>
#include <string>

#include "engine/input/Controls.h"
#include "engine/input/EventPump.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

class SceneObject;

// An action that a person could not have done, such as pressing a button that is hidden or covered.
struct ActionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session;

// A person at the machine: everything it does goes in as the window system's own events, through the same
// event pump, hit tests, focus rules and window handling as the game loop's, one frame at a time. Pointer
// positions are in the units of the canvas that is shown.
class Player {
public:
    explicit Player(Session& aSession) : session(aSession) {}
    ~Player();

    void Frames(float aSeconds);
    // One turn of the game loop; the game's frame does not run while the window is away.
    void Frame();

    // The object of that name, if it is in the scene and shown.
    static Handle<SceneObject> Shown(const std::string& aName);
    // The middle of a widget, where a finger would go, once it is sure that nothing covers it there.
    static Vector2 Target(const std::string& aName);
    // Presses and releases the pointer over the widget.
    void Click(const std::string& aName) { Tap(Target(aName)); }

    void MoveTo(Vector2 aCanvasPoint);
    void Button(bool aDown);
    void Tap(Vector2 aCanvasPoint);
    void Drag(Vector2 aFrom, Vector2 aTo, int aSteps);
    void KeyChange(Key aKey, bool aDown);
    void Type(const std::string& aText);

    // The window going to the background and coming back, and losing and taking the focus.
    void Minimise(bool aMinimised);
    void Focus(bool aFocused);
    // A game pad plugged in, and pulled out again.
    void PlugPad();
    void UnplugPad();
    bool PadPlugged() const { return padIndex >= 0; }

    float simSeconds = 0.0f;
    int frames = 0;

private:
    void WindowEvent(int anEvent);

    Session& session;
    EventPump pump;
    int padIndex = -1;
};
