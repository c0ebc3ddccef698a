#pragma once

#include <array>

#include "challenges/ChallengeData.h"
#include "interface/PanelScript.h"

class Slider;
class UiText;

// What the start-up page and the loading page share: a short show with a bar while the next challenge is
// made ready. Skipping fills the bar at once and cuts the pauses, never the fades.
class LoadingShowPage : public PanelScript {
public:
    Handle<UiText> loadingProgressText;
    Handle<Slider> sldProgress;
    float progress = 0.0f;
    float progressSpeed = 0.35f;  // of the bar a second
    DERIVED_FIELDS(LoadingShowPage, PanelScript, loadingProgressText, sldProgress)

protected:
    Routine LoadingShow();
    void SetText(const std::string& aText);
    void SetBar(float aShare);
};

// Shown at start-up: the loading show, then the garage.
class PreloaderPanelScript final : public LoadingShowPage {
public:
    void SkipSequence() override;

private:
    void InitializeSpecific() override;
    Routine Sequence() override;
};

// Between two challenges: the next one's track and a tip, then the challenge is built. It must run at every
// opening, since its sequence is what builds the challenge.
class LoadingPanelScript final : public LoadingShowPage {
public:
    static const std::array<const char*, 12> tips;

    void SkipSequence() override;

    ChallengeData challengeData;
    Handle<UiText> challengeHeaderText, tipText;
    int challengeIndex = 0;  // as the facade was asked; the selected challenge decides
    DERIVED_FIELDS(LoadingPanelScript, LoadingShowPage, challengeHeaderText, tipText)

private:
    void InitializeSpecific() override;
    Routine Sequence() override;
};
