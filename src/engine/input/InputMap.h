#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/input/Controls.h"

struct Devices;

// The named actions and the controls that drive them, read from JSON: {"Action": [binding, ...]}.
//
// A binding is "Key.Space", "Mouse.Left", "Mouse.X", "Mouse.Y", "Mouse.Wheel", "Pad.A", "Pad.LeftX" or
// "Touch.Any", with an optional "-" before it and "*factor" after it. An action's value is that of its
// strongest binding on the positive side less the strongest on the negative.
class InputMap {
public:
    // Raises on malformed text or an unknown control.
    static InputMap Parse(std::string_view aJson);

    int ActionCount() const { return int(actions.size()); }
    // -1 for an action that the map lacks.
    int IndexOf(std::string_view anAction) const;
    float Evaluate(int anAction, const Devices& someDevices, std::span<const int> someJoysticks) const;

    // The name of the action's first control on that device, such as "Space"; empty when it has none there.
    std::string_view ControlName(std::string_view anAction, ControllerType aType) const;

private:
    enum class Source { Key, MouseButton, MouseX, MouseY, Wheel, PadButton, PadAxis, Touch };

    struct Binding {
        Source source = Source::Key;
        ControllerType device = ControllerType::Keyboard;
        int code = 0;
        float factor = 1.0f;
        std::string control;
    };

    static Binding ParseBinding(std::string_view aText);
    static bool Identify(std::string_view aDevice, Binding& aBinding);
    static float Read(const Binding& aBinding, const Devices& someDevices,
                      std::span<const int> someJoysticks);

    std::vector<std::vector<Binding>> actions;
    StringMap<int> indices;
};
