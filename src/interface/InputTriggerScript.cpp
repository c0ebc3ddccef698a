/*
 * Turns a key's input flags into a button press on a page. Every frame, OnFrame looks up the flag
 * pair for the configured key and reports through ProcessEvent when the up flag is set. The
 * "cancel" key first passes through PauseButtonsTakeCancel, which takes it away from the release
 * path for the two pause buttons.
 */
#include "interface/InputTriggerScript.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/kInput.h"
#include "interface/Interface.h"
#include "interface/PanelScript.h"
#include "interface/hud/GamePanelScript.h"

namespace {

// Holds pointers to the flags, not copies, so one static table serves every frame and reads the
// current values.
struct KeyFlags {
    std::string_view key;
    const bool* down;
    const bool* up;
};

// The result points into a static table and stays valid; a key that is not listed gives null, and
// OnFrame then does nothing.
const KeyFlags* FlagsOf(std::string_view aKey) {
    static const KeyFlags table[] = {
        {"submit", &kInput::UISubmitButtonDown, &kInput::UISubmitButtonUp},
        {"cancel", &kInput::UICancelButtonDown, &kInput::UICancelButtonUp},
        {"customize", &kInput::UICustomizeButtonDown, &kInput::UICustomizeButtonUp},
        {"buy", &kInput::UIBuyButtonDown, &kInput::UIBuyButtonUp},
        {"selectLeft", &kInput::UISelectLeftButtonDown, &kInput::UISelectLeftButtonUp},
        {"selectRight", &kInput::UISelectRightButtonDown, &kInput::UISelectRightButtonUp},
        {"navigateLeft", &kInput::UINavigateLeftButtonDown, &kInput::UINavigateLeftButtonUp},
        {"navigateRight", &kInput::UINavigateRightButtonDown, &kInput::UINavigateRightButtonUp},
        {"any", &kInput::UIAnyButtonDown, &kInput::UIAnyButtonUp}};
    for (const KeyFlags& flags : table) {
        if (flags.key == aKey) return &flags;
    }
    return nullptr;
}

}  // namespace

void InputTriggerScript::OnCreate() {
    button = Object().Get<Button>();
    keyLabelTransform = Object().Find("KeyLabel");
    if (keyLabelTransform) Log::Info("[InputTrigger] Found keylabel. Obsolete?");
}

void InputTriggerScript::OnFrame() {
    // An object without a Button is not blocked here; only a button that exists and is not
    // interactable is.
    if (button && !button->interactable) return;
    if (key == "cancel" && PauseButtonsTakeCancel()) return;
    const KeyFlags* flags = FlagsOf(key);
    if (!flags) return;
    if (*flags->down) DownState();
    if (*flags->up) ProcessEvent();
}

// The pause page closes on the same press that opened it elsewhere, so its buttons act on the press.
bool InputTriggerScript::PauseButtonsTakeCancel() {
    const std::string& name = Object().Name();
    if (name != "PauseResumeBtn" && name != "PauseQuitBtn") return false;
    // True means "cancel" is dealt with, pressed or not. With no press this frame the two buttons
    // still answer true, so OnFrame never fires them on the release as well.
    if (!(kInput::UICancelButton && kInput::UICancelButtonDown)) return true;
    if (name == "PauseResumeBtn") {
        ProcessEvent();
        return true;
    }
    // Only an open pause page hears it.
    if (Interface::IsPanelActive("Pause")) {
        // The quit button forwards the resume button's name, so "cancel" asks the page to resume,
        // not to quit.
        if (const Handle<PanelScript> pause = Interface::GetPanel("Pause")->Get<PanelScript>())
            pause->OnButton("PauseResumeBtn");
    }
    if (const Handle<GamePanelScript> hud = Interface::GetPanelScript<GamePanelScript>()) hud->holdKeys = 1;
    return true;
}

void InputTriggerScript::DownState() const {
    Log::Info("{}DownState() called. NOTHING YET.", Object().Name());
}

void InputTriggerScript::ProcessEvent() {
    // isSelected is refreshed only when onlyIfSelected is set. With no event system nothing counts
    // as selected, and the press is dropped.
    if (onlyIfSelected) {
        const Handle<EventSystem> events = Interface::eventSystem;
        isSelected = events && events->Selected() == &Object();
        if (!isSelected) return;
    }
    // The object's name is the whole message, so renaming the object changes what the page
    // receives.
    if (panelScript) panelScript->OnButton(Object().Name());
}
