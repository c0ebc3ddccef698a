#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "interface/PanelScript.h"

class UiText;
struct Sprite;

// The options page: rows of switches, each press changing one setting through its setter, which applies it
// at once; every press then saves the settings, so the choice also holds after a restart. Each switch has a
// text twin named the same with "Text" appended that acts alike; only the image switch is marked and sounds
// on rollover. The game window with the developer switches shows only while cheats are on when the page
// opens.
class OptionsPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;

    // Marks the current choice of every group with the "on" sprite and the rest with the "off" one.
    void ResetButtons();

    static std::string BoolToSuffix(bool aState) { return aState ? "On" : "Off"; }

    std::vector<Handle<SceneObject>> optionsButtons;  // every button but back
    Asset<Sprite> buttonOnSprite, buttonOffSprite;
    Handle<SceneObject> audioWindow, videoWindow, graphicsWindow, gameWindow;
    Handle<UiText> videoResolutionText;
    std::string videoResolutionTextString;

private:
    void InitializeSpecific() override;
    // The row of the table that the name stands for; false when it is in none.
    bool ApplySetting(const std::string& aButtonName);
    void ShowResolution();
    // Gives the "on" sprite to the active button of that exact name, if there is one.
    void Mark(const std::string& aButtonName);

    void SetAudioMusicButtons();
    void SetAudioSfxButton();
    void SetAudioSoundButtons();
    void SetVideoFullscreenButtons();
    void SetVideoResolutionButtons();
    void SetVideoVSyncButtons();
    void SetGraphicsImageButtons();
    void SetGraphicsShadowsButtons();
    void SetGraphicsAmbientOcclusionButtons();
    void SetGraphicsMotionBlurButtons();
    void SetGameCheatsButtons();
    void SetGameDebugButtons();
};
