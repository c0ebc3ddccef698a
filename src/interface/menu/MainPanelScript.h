#pragma once

#include "interface/NativeAdView.h"
#include "interface/PanelScript.h"

// The garage's main menu: start, quit, and the options, achievements and help pages. Typing the developers'
// word and Enter here switches the cheats on.
class MainPanelScript final : public PanelScript {
public:
    static constexpr size_t pasteLength = 14;  // more typed in one frame than a person types

    void OnStartClick();
    void OnQUitClick();
    void OnOptionsClick();
    void OnAchievementsClick();
    void OnHelpClick();

    std::string cheatText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeSpecific() override;
    Routine Sequence() override;
    void OnFrame() override;
    void FocusStart();
    void TakeTypedText();

    NativeAdView currentAd;
};
