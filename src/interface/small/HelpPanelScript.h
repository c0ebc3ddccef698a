#pragma once

#include "interface/PanelScript.h"

class UiText;

// The help page: how to drive by touch, by keyboard and by game pad, side by side. Every press sounds the
// back sound; only the back button leaves, to the main menu.
class HelpPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;
};

// The developer overlay with the frame rate. Closing all pages leaves it open. It replaces the base's frame
// step, so no skip key acts on it.
class DebugPanelScript final : public PanelScript {
public:
    Handle<UiText> fpsText;

private:
    void InitializeSpecific() override;
    void OnFrame() override;
};
