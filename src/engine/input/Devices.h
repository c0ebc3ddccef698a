#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/InputEvent.h"

// A set of buttons as they are in this frame and were in the last.
template <class Button, int Count>
class ButtonStates {
public:
    bool Held(Button aButton) const { return now[size_t(aButton)]; }
    bool Pressed(Button aButton) const { return Held(aButton) && Changed(aButton); }
    bool Released(Button aButton) const { return !Held(aButton) && Changed(aButton); }
    bool Changed(Button aButton) const { return now[size_t(aButton)] != before[size_t(aButton)]; }
    bool AnyHeld() const { return now.any(); }
    bool AnyPressed() const { return (now & ~before).any(); }
    bool AnyReleased() const { return (before & ~now).any(); }
    bool AnyChanged() const { return now != before; }

    void Set(Button aButton, bool aDown) { now[size_t(aButton)] = aDown; }
    void ReleaseAll() { now.reset(); }
    void NextFrame() { before = now; }

private:
    std::bitset<Count> now, before;
};

// A finger on the screen. It is listed for one last frame with the phase Ended.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 motion;  // since the last frame
};

struct Joystick {
    // Zero inside the dead zone, and rising from there without a jump.
    float Axis(PadAxis anAxis) const;

    int id = 0;
    std::string name;
    ButtonStates<PadButton, PadButtonCount> buttons;
    std::array<float, PadAxisCount> rawAxes{};
};

// The state of every device in one frame, built up from events.
//
// Apply refuses an event that would hide an earlier one of the same frame, such as the release of a key that
// has only just gone down. The caller offers it again next frame, so the quickest tap is still seen held.
struct Devices {
    void NextFrame();
    bool Apply(const InputEvent& anEvent);
    const Joystick* FindJoystick(int anId) const;

    ButtonStates<Key, KeyCount> keys;
    ButtonStates<MouseButton, MouseButtonCount> mouseButtons;
    std::optional<Vector2> mousePosition;  // none until a mouse has shown itself
    Vector2 mouseMotion;
    float wheel = 0.0f;
    std::string typedText;
    std::vector<Touch> touches;
    std::vector<Joystick> joysticks;
    std::optional<ControllerType> lastActive;

private:
    bool On(const KeyEvent& anEvent);
    bool On(const TextEvent& anEvent);
    bool On(const MouseMoveEvent& anEvent);
    bool On(const MouseButtonEvent& anEvent);
    bool On(const WheelEvent& anEvent);
    bool On(const TouchEvent& anEvent);
    bool On(const PadConnectionEvent& anEvent);
    bool On(const PadButtonEvent& anEvent);
    bool On(const PadAxisEvent& anEvent);
    bool On(const ReleaseAllEvent& anEvent);

    template <class States, class Button>
    bool SetButton(States& someStates, Button aButton, bool aDown, ControllerType aType);
};
