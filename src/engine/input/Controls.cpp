/*
 * Turns names into input enumerators, and a controller type back into its name. Names must match
 * exactly, letter case included, and an unknown one gives none. Keys are looked up in a table of
 * pairs, buttons and axes by their position in a list.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/Controls.h"

namespace {

template <class Enum, size_t Count>
std::optional<Enum> Named(const std::array<std::string_view, Count>& someNames, std::string_view aName) {
    const auto found = std::ranges::find(someNames, aName);
    // The position becomes the enumerator, so each list must keep the order of its enum: "Middle"
    // at index 2 is MouseButton::Middle.
    return found == someNames.end() ? std::nullopt : std::optional(Enum(found - someNames.begin()));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view aName) {
#define INPUT_KEY_NAME(name, code) {#name, Key::name},
    // Key codes have gaps and start at 4, so each name is stored with its key.
    static constexpr std::pair<std::string_view, Key> keys[] = {INPUT_KEYS(INPUT_KEY_NAME)};
#undef INPUT_KEY_NAME
    for (const auto& [name, key] : keys) {
        if (name == aName) return key;
    }
    return std::nullopt;
}

std::optional<MouseButton> MouseButtonNamed(std::string_view aName) {
    return Named<MouseButton, MouseButtonCount>({"Left", "Right", "Middle"}, aName);
}

std::optional<PadButton> PadButtonNamed(std::string_view aName) {
    return Named<PadButton, PadButtonCount>({"A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick",
                                             "RightStick", "LB", "RB", "Up", "Down", "Left", "Right"},
                                            aName);
}

std::optional<PadAxis> PadAxisNamed(std::string_view aName) {
    return Named<PadAxis, PadAxisCount>({"LeftX", "LeftY", "RightX", "RightY", "LT", "RT"}, aName);
}

std::string_view NameOf(ControllerType aType) {
    static constexpr std::string_view names[] = {"Keyboard", "Mouse", "Joystick", "Touch"};
    return names[int(aType)];
}
