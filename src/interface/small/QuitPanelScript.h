#pragma once

#include "interface/PanelScript.h"

// Asks whether to leave the game. Its two buttons are bound to the handlers in the scene, so the name
// handler of the base does nothing here. Quitting lets the sound fade out under the covering fade and ends
// the application only when that fade is over.
class QuitPanelScript final : public PanelScript {
public:
    void OnQuitClick();
    void OnCancelClick();
};

// Asks whether to throw the profile away and start a new game; "no" goes back to the achievements page, from
// which it is reached.
class ConfirmationPanelScript final : public PanelScript {
public:
    void OnYesClick();
    void OnNoClick();
};
