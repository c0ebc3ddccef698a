/*
 * Parses the action map and computes an action's value from the state of the devices. Parse turns
 * each binding's text into a source, a code and a factor once, so that Evaluate compares no names
 * while the game runs. An action's index is its place in the list of actions, and InputPlayer
 * stores its values by the same index.
 */
#include "engine/input/InputMap.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/input/Devices.h"

InputMap InputMap::Parse(std::string_view aJson) {
    InputMap map;
    try {
        for (const auto& [name, bindings] :
             FromJson<std::map<std::string, std::vector<std::string>>>(aJson)) {
            // The count before the action is added is the index it will get. std::map yields the
            // names in sorted order, so "Fire" gets 0 and "Jump" 1, however the file lists them.
            map.indices[name] = map.ActionCount();
            std::ranges::transform(bindings, std::back_inserter(map.actions.emplace_back()), ParseBinding);
        }
    } catch (const Error& anError) {
        Raise("The input map is malformed: {}", anError.what());
    }
    return map;
}

// Takes the text apart from the outside in. "-Pad.LeftX*0.5" first gives the factor 0.5, then the
// minus makes it -0.5, and "Pad" and "LeftX" remain.
InputMap::Binding InputMap::ParseBinding(std::string_view aText) {
    Binding binding;
    std::string_view rest = aText;
    if (const size_t star = rest.find('*'); star != rest.npos) {
        // An unreadable factor becomes 0, which is refused below along with a written 0, as such a
        // binding could never move its action.
        binding.factor = ParseFloat(rest.substr(star + 1)).value_or(0.0f);
        rest = rest.substr(0, star);
    }
    if (rest.starts_with('-')) {
        binding.factor = -binding.factor;
        rest.remove_prefix(1);
    }
    const size_t dot = rest.find('.');
    // Without a dot, npos + 1 wraps round to 0, so the whole text serves as both control and
    // device.
    binding.control = rest.substr(dot + 1);
    if (binding.factor == 0.0f || !Identify(rest.substr(0, dot), binding)) {
        Raise("there is no control \"{}\"", aText);
    }
    return binding;
}

// Expects aBinding.control to be set already. The attempts for a device run in turn until one
// succeeds, each overwriting the source that a failed one left behind. On false the binding is
// half filled and must be dropped.
bool InputMap::Identify(std::string_view aDevice, Binding& aBinding) {
    const std::string& control = aBinding.control;
    const auto take = [&](Source aSource, auto aCode) {
        aBinding.source = aSource;
        aBinding.code = aCode ? int(*aCode) : 0;
        return aCode.has_value();
    };
    const auto takeNamed = [&](Source aSource, std::string_view aName) {
        aBinding.source = aSource;
        return control == aName;
    };
    if (aDevice == "Key") {
        aBinding.device = ControllerType::Keyboard;
        return take(Source::Key, KeyNamed(control));
    }
    if (aDevice == "Mouse") {
        aBinding.device = ControllerType::Mouse;
        return take(Source::MouseButton, MouseButtonNamed(control)) || takeNamed(Source::MouseX, "X") ||
               takeNamed(Source::MouseY, "Y") || takeNamed(Source::Wheel, "Wheel");
    }
    if (aDevice == "Pad") {
        aBinding.device = ControllerType::Joystick;
        return take(Source::PadButton, PadButtonNamed(control)) ||
               take(Source::PadAxis, PadAxisNamed(control));
    }
    aBinding.device = ControllerType::Touch;
    return aDevice == "Touch" && takeNamed(Source::Touch, "Any");
}

int InputMap::IndexOf(std::string_view anAction) const {
    const auto found = indices.find(anAction);
    return found == indices.end() ? -1 : found->second;
}

// Bindings on the same side don't add up. A key at 1 and a stick at 0.6 give 1; a key at 1 against
// a stick at -0.5 gives 0.5. The result is not clamped, so mouse motion can go far beyond 1. The
// index must be valid.
float InputMap::Evaluate(int anAction, const Devices& someDevices, std::span<const int> someJoysticks) const {
    float highest = 0.0f, lowest = 0.0f;
    for (const Binding& binding : actions[anAction]) {
        const float value = Read(binding, someDevices, someJoysticks) * binding.factor;
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }
    return highest + lowest;
}

float InputMap::Read(const Binding& aBinding, const Devices& someDevices,
                     std::span<const int> someJoysticks) {
    switch (aBinding.source) {
        case Source::Key: return someDevices.keys.Held(Key(aBinding.code));
        case Source::MouseButton: return someDevices.mouseButtons.Held(MouseButton(aBinding.code));
        case Source::MouseX: return someDevices.mouseMotion.x;
        case Source::MouseY: return someDevices.mouseMotion.y;
        case Source::Wheel: return someDevices.wheel;
        case Source::Touch:
            return std::ranges::any_of(someDevices.touches,
                                       [](const Touch& aTouch) { return aTouch.phase != TouchPhase::Ended; });
        case Source::PadButton:
        case Source::PadAxis: break;
    }
    // Pads are asked in the order the player got them, and the first value other than zero is
    // taken. Every id must belong to a connected pad.
    for (const int id : someJoysticks) {
        const Joystick& pad = *someDevices.FindJoystick(id);
        const float value = aBinding.source == Source::PadAxis
                                ? pad.Axis(PadAxis(aBinding.code))
                                : float(pad.buttons.Held(PadButton(aBinding.code)));
        if (value != 0.0f) return value;
    }
    return 0.0f;
}

// The name comes without sign or factor and is a view into this map, so it must not outlive it.
std::string_view InputMap::ControlName(std::string_view anAction, ControllerType aType) const {
    if (const int index = IndexOf(anAction); index >= 0) {
        for (const Binding& binding : actions[index]) {
            if (binding.device == aType) return binding.control;
        }
    }
    return {};
}
