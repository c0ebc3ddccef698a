#pragma once

#include "challenges/ChallengeData.h"
#include "challenges/ChallengeResultsData.h"
#include "interface/NativeAdView.h"
#include "interface/PanelScript.h"

class Slider;
class UiImage;
class UiText;

// Victory: the money is counted up line by line, then the experience, with the unlocks in between, and then
// the ways on. Every opening runs the whole count; the skip key hurries its pauses, never the sums.
class ResultsPanelScript final : public PanelScript {
public:
    // The rate popup shows on a later day than the first victory, and once only.
    static bool CanShowRate();

    void OnX2Click();
    void OnRewardDone();
    void OnQuitClick();
    void OnRetryClick();
    void OnNextClick();

    Handle<SceneObject> resultsBg, totalLine, resultsXpBarBg, btX2, popupRate, resultsNewIcon;
    Handle<UiText> resultsHeaderText, resultsTrackNameText;
    Handle<UiText> resultsPrizeMoneyAmountText, resultsScoreAmountText, resultsPrestigeAmountText,
        resultsTotalAmountText, resultsXpAmountText;
    Handle<UiText> textResultPrizeMoney, textResultScore, textResultPrestige, textResultTotal, textResultExp;
    Handle<UiText> resultsPrestigeTargetText, resultsLevelCurrentText, resultsXpNeededText;
    Handle<Slider> resultsXpBar;
    Handle<SceneObject> resultsQuitBtn, resultsRetryBtn, resultsResumeBtn;
    Handle<UiImage> resultsNextChallengeIcon;
    DERIVED_FIELDS(ResultsPanelScript, PanelScript, resultsBg, totalLine, resultsXpBarBg, btX2, popupRate,
                   resultsNewIcon, resultsHeaderText, resultsTrackNameText, resultsPrizeMoneyAmountText,
                   resultsScoreAmountText, resultsPrestigeAmountText, resultsTotalAmountText,
                   resultsXpAmountText, textResultPrizeMoney, textResultScore, textResultPrestige,
                   textResultTotal, textResultExp, resultsPrestigeTargetText, resultsLevelCurrentText,
                   resultsXpNeededText, resultsXpBar, resultsQuitBtn, resultsRetryBtn, resultsResumeBtn,
                   resultsNextChallengeIcon)

    ChallengeData challengeData;
    ChallengeResultsData challengeResultsData;
    int userXP = 0, challengeXP = 0, oldXP = 0, tempXP = 0;
    int totalMoney = 0, tempMoney = 0;
    bool calcXP = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeSpecific() override;
    Routine Sequence() override;
    Routine CountMoney();
    Routine CountXP();
    Routine WaitForUnlocksDone();
    void ShowAmount(UiText* anAmount, UiText* aLabel, int aMoney);
    void UpdateXPAndLevels();
    void ShowExits();
    std::string PrestigeTarget() const;

    NativeAdView currentAd;
    bool canShowNativeAds = true;  // not beside the rate popup
};
