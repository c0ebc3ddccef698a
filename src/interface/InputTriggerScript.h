#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Button;
class PanelScript;

// Presses one button of a page from a key of the interface's input flags: "submit", "cancel", "customize",
// "buy", "selectLeft", "selectRight", "navigateLeft", "navigateRight" or "any". It fires on the key's
// release, as a click does, and reports the button's name to the page. A button that is not interactable
// cannot be fired. The pause page's two buttons take "cancel" on its press, so that one key both opens and
// closes it.
class InputTriggerScript final : public Behaviour {
public:
    std::string key;
    bool onlyIfSelected = false;  // fires only while the event system has this button selected
    Handle<SceneObject> keyLabelTransform;
    bool isSelected = false;
    Handle<Button> button;
    Handle<PanelScript> panelScript;
    FIELDS(InputTriggerScript, key, onlyIfSelected, panelScript)

private:
    int Order() const override { return HookOrder::inputFlags + 1; }
    void OnCreate() override;
    void OnFrame() override;
    void DownState() const;
    void ProcessEvent();
    bool PauseButtonsTakeCancel();
};
