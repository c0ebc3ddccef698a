#pragma once

#include <array>
#include <string>

#include "challenges/ChallengeData.h"
#include "foundation/profile/UserProgressData.h"
#include "interface/PanelScript.h"

class RectTransform;
class UiImage;
class UiText;

// The first garage page after the main menu, where the player chooses what to play: the campaign card,
// stepped with its arrows, the stage map with one button per campaign challenge, or one of the three daily
// challenges of the day. A choice is recorded in the profile and in `Challenges::selectedChallengeData`, and
// the page fades to team select for a team battle, else to vehicle select; nothing is saved until a later
// page saves. The card's start button, its arrows and the daily buttons are dispatched by name, so they must
// not also be bound to a handler; the stage buttons, the daily cash and the back button are bound.
class ChallengeSelectPanelScript final : public PanelScript {
public:
    static constexpr int dailyCash = 40000;
    static constexpr float mapCentre = 500.0f;  // where the chosen stage stands on the map
    static constexpr float mapLeftmost = -3189.0f;

    void OnButton(const std::string& aButtonName) override;
    void UpdateChallengeDetails();
    void UpdateDailyChallengesDetails();
    // Scrolls the map so that the stage button stands at the map's centre.
    void CenterLevel(const RectTransform& aRect);
    void NextChallenge();
    void PreviousChallenge();
    void OnBackClick();
    void OnDailyCashClick();

    // The fade to the next garage page; the stage and daily buttons share it.
    static void StartChallenge(const ChallengeData& aChallengeData);

    Handle<UiText> headerText, nameText, typeText;
    Handle<UiImage> trackImage, iconMode, iconNew, iconCleared, iconPrestige, iconHiddenPackage, iconLock;
    Handle<SceneObject> button, prizeMoney;
    Handle<UiText> prizeMoneyText;
    std::array<Handle<SceneObject>, UserProgressData::dailyChallengeCount> dailyChallengeArchievement;
    Handle<RectTransform> levelViews;
    Handle<SceneObject> btDailyCash;
    int maxChallenges = ChallengeData::lastCampaignIndex;
    bool locked = false;
    DERIVED_FIELDS(ChallengeSelectPanelScript, PanelScript, headerText, nameText, typeText, trackImage,
                   iconMode, iconNew, iconCleared, iconPrestige, iconHiddenPackage, iconLock, button,
                   prizeMoney, prizeMoneyText, dailyChallengeArchievement, levelViews, btDailyCash)

    ChallengeData challengeData;
    UserChallengeProgress* userChallengeProgress = nullptr;
    ChallengeData dailyChallengeData;
    UserChallengeProgress* userDailyChallengeProgress = nullptr;

private:
    void InitializeSpecific() override;
    void OnFrame() override;
    void LoadCardChallenge();
    void StartCardChallenge();
    void StartDailyChallenge(int aNumber);
    void DeveloperKeys();
};
