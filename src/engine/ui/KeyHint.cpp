/*
 * Compares the device used last with the one shown, and on a change rewrites the label, then fits
 * the cap to it.
 */
#include "engine/ui/KeyHint.h"

#include <map>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace {

constexpr float labelMargin = 7.0f;

// As it is printed on the device.
std::string Caption(std::string_view aControl, ControllerType aType) {
    static const std::map<std::string_view, const char*> keys{
        {"Escape", "ESC"}, {"LeftShift", "SHIFT"}, {"LeftControl", "CTRL"}};
    static const std::map<std::string_view, const char*> pads{
        {"LeftX", "L STICK"}, {"LeftY", "L STICK"}, {"RightX", "R STICK"}, {"RightY", "R STICK"},
        {"LeftStick", "L3"},  {"RightStick", "R3"}, {"Up", "D-UP"},        {"Down", "D-DOWN"},
        {"Left", "D-LEFT"},   {"Right", "D-RIGHT"}};
    const auto& captions = aType == ControllerType::Joystick ? pads : keys;
    const auto found = captions.find(aControl);
    // A name without an entry is its own caption, so "Digit1" gives "1".
    return found != captions.end() ? found->second : ToUpper(ReplaceAll(aControl, "Digit", ""));
}

}  // namespace

void KeyHint::OnFrame() {
    ControllerType type = Input::Player().LastControllerType();
    // Mouse and keyboard share captions, so going from one to the other changes nothing.
    if (type == ControllerType::Mouse) type = ControllerType::Keyboard;
    // Stores the new type while testing the old one. It starts empty, so the first call goes on.
    if (type == std::exchange(shownFor, type)) return;

    label->text = type == ControllerType::Touch ? "" : Caption(Input::Map().ControlName(action, type), type);
    // Never narrower than high: a label 10 wide on a cap 30 high gives max(24, 30) = 30.
    cap->sizeDelta.x = std::max(label->PreferredWidth() + 2.0f * labelMargin, cap->sizeDelta.y);
    cap->Object().SetActive(!label->text.empty());
}
