#pragma once

#include "challenges/ChallengeData.h"
#include "challenges/ChallengeResultsData.h"
#include "interface/NativeAdView.h"
#include "interface/PanelScript.h"

class Slider;
class UiImage;
class UiText;

// The banner over the last moment of a won challenge: how it was won.
class FinishedPanelScript final : public PanelScript {
public:
    // A race won in second or third place says so.
    static std::string SubText(ChallengeTypes aType, int aPosition);

    Handle<UiText> finishedSubText;
    DERIVED_FIELDS(FinishedPanelScript, PanelScript, finishedSubText)

private:
    void InitializeSpecific() override;
};

// The banner over a lost one; it stays beneath the defeat results.
class FailedPanelScript final : public PanelScript {
public:
    Handle<UiText> failedSubText;
    DERIVED_FIELDS(FailedPanelScript, PanelScript, failedSubText)

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeSpecific() override;

    NativeAdView currentAd;
};

// The strip with the money and the level, shared by the results and the garage pages.
class ProgressPanelScript final : public PanelScript {
public:
    void UpdateAll();
    void SetAll(int aMoney, int anXP);
    void AnimateMoney();
    void AnimateLevel();

    Handle<UiText> totalMoneyText, currentLevelText, currentLevelKey;
    Handle<UiImage> XPProcess;
    DERIVED_FIELDS(ProgressPanelScript, PanelScript, totalMoneyText, currentLevelText, currentLevelKey,
                   XPProcess)

private:
    void InitializeSpecific() override;
    void ShowLevel(int aLevel, float aFill);

    int oldXp = 0;
};

// Defeat: retry, or back to the garage.
class ResultsFailedPanelScript final : public PanelScript {
public:
    void OnGaragesClick();
    void OnRetryClick();
};
