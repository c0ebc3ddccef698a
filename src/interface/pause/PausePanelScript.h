#pragma once

#include "challenges/ChallengeData.h"
#include "interface/NativeAdView.h"
#include "interface/PanelScript.h"

class UiImage;
class UiText;

// The page "Pause": what the challenge asks and pays, or "TEST DRIVE" in the garage's free roam, with
// resume, retry and quit. The game is already paused when it opens; every button unpauses first.
class PausePanelScript final : public PanelScript {
public:
    void OnREsumeClick();
    void OnRetryClick();
    void OnQUitClick();

    ChallengeData challengeData;
    Handle<UiText> pauseHeaderBarText;
    Handle<UiImage> pauseGameModeIconLeft, pauseGameModeIconRight;
    Handle<UiText> pausePrizeMoneyHeaderText, pausePrizeMoneyAmount, pauzePrizeMoneyTargetText;
    Handle<UiText> pausePrestigeHeaderText, pausePrestigeAmount, pausePrestigeTargetText;
    DERIVED_FIELDS(PausePanelScript, PanelScript, pauseHeaderBarText, pauseGameModeIconLeft,
                   pauseGameModeIconRight, pausePrizeMoneyHeaderText, pausePrizeMoneyAmount,
                   pauzePrizeMoneyTargetText, pausePrestigeHeaderText, pausePrestigeAmount,
                   pausePrestigeTargetText)

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeSpecific() override;
    void ShowMoneyLines(bool aShown);

    NativeAdView currentAd;
    static void Leave();
};
