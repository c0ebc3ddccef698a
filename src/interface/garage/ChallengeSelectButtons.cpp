/*
 * Fills in the campaign map's stages and the daily challenge buttons from the challenge data and
 * the player's progress. Each enabling reloads both, so a button shows the state current when it
 * appeared. A press records the choice in User::progress, clears the challenge's new mark, hands
 * the data to ChallengeSelectPanelScript::StartChallenge and then asks for an ad. The progress
 * pointers lead straight into User::progress, so edits through them change the profile itself.
 */
#include "interface/garage/ChallengeSelectButtons.h"

#include <fmt/format.h>

#include <algorithm>

#include "challenges/Challenges.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/User.h"
#include "interface/InterfaceHelper.h"
#include "interface/garage/ChallengeSelectPanelScript.h"
#include "services/AdManager.h"

namespace {

const Color bossTint{1.0f, 0.0f, 0.0f, 1.0f};
const Color lockedLevelTint{196.0f / 255.0f, 233.0f / 255.0f, 1.0f, 1.0f};

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

void RequestLevelSelectAd() {
    if (AdManager::instance) AdManager::instance->ShowAdUnit("level_select");
}

}  // namespace

void StageManager::OnEnable() {
    if (!controller) controller = Object().GetInParents<ChallengeSelectPanelScript>();
    auto& progress = User::progress.challengeProgress;
    // A stage number outside the stored progress gets a null pointer, which OnClick tests before
    // use.
    Init(Challenges::GetChallengeData(stageNumber),
         stageNumber >= 0 && stageNumber < static_cast<int>(progress.size()) ? &progress[stageNumber]
                                                                             : nullptr);
}

// `isLocked` must be settled before ShowType and ShowStars, which both read it, and `data` before
// ShowType picks by its type.
void StageManager::Init(const ChallengeData& aData, UserChallengeProgress* aProcess) {
    data = aData;
    process = aProcess;
    const int last = User::GetLastChallengeIndex();
    isSelected = last == stageNumber;
    if (isSelected && controller) {
        if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) controller->CenterLevel(*rect);
    }
    Show(normalView, !isSelected);
    Show(selectedView, isSelected);
    const std::vector<int>& unlocked = User::progress.challenges;
    isLocked = std::find(unlocked.begin(), unlocked.end(), stageNumber) == unlocked.end();
    Show(lineView, !isLocked);
    ShowType();
    if (const Handle<Button> button = Object().Get<Button>()) button->interactable = !isLocked;
    // Two digits at least, so 7 shows as "07".
    if (textLevel) textLevel->text = fmt::format("{:02}", data.index);
    ShowStars(last);
}

void StageManager::ShowType() {
    const auto background = [&](const Asset<Sprite>& aSprite) {
        if (imgBg) imgBg->sprite = aSprite;
    };
    // The white default clears a tint left by an earlier call, such as the red of a boss.
    const auto icon = [&](const Asset<Sprite>& aSprite, Color aColor = Color::white) {
        if (!imgIcon) return;
        imgIcon->sprite = aSprite;
        imgIcon->color = aColor;
    };
    switch (data.challengeType) {
        case ChallengeTypes::Battle:
            background(isLocked ? imgLock : imgNormal);
            icon(iconNormal);
            break;
        case ChallengeTypes::Team:
            background(isLocked ? imgLock : imgNormal);
            icon(iconTeam);
            break;
        case ChallengeTypes::Boss:
            // A boss keeps its own background even while locked; the lock shows in the icon set
            // below.
            background(imgBoss);
            icon(iconBoss, bossTint);
            break;
        case ChallengeTypes::Credits:
            background(isLocked ? imgLock : imgNormal);
            icon(iconCredit);
            break;
        case ChallengeTypes::Menu: break;
    }
    // Runs after the switch to override its icon; for a locked boss the default colour also turns
    // the red back to white.
    if (isLocked) {
        icon(sprLock);
        if (textLevel) textLevel->color = lockedLevelTint;
    }
}

void StageManager::ShowStars(int aLast) {
    // With the last challenge at 12, stage 5 with 0 stored lights three stars, stage 5 with 1
    // stored lights one, and stage 12 with 0 lights none.
    const int stored = Challenges::GetStars(stageNumber);
    // An earlier stage that was won before stars were kept counts as won with all three.
    const int lit = stored == 0 && stageNumber < aLast ? starCount : stored;
    for (int k = 0; k < starCount; ++k) {
        const Handle<UiImage>& star = stars[static_cast<std::size_t>(k)];
        if (!star) continue;
        star->sprite = k < lit ? sprStarAct : sprStarDis;
        star->Object().SetActive(!isLocked);
    }
}

void StageManager::OnClick() {
    User::progress.challenge = stageNumber;
    User::progress.lastSelectedChallenge = stageNumber;
    if (process) process->newChallenge = false;
    ChallengeSelectPanelScript::StartChallenge(data);
    RequestLevelSelectAd();
}

void DailyChallengeButton::OnEnable() {
    InitData();
}

void DailyChallengeButton::InitData() {
    if (textDailyChallenge) textDailyChallenge->text = "Daily Challenge " + std::to_string(challengeIndex);
    dailyChallengeData =
        Challenges::GetDailyChallengeData(challengeIndex, User::progress.dailyChallengeData.date);
    // Numbers count from 1 and slots from 0, so 2 gives slot 1; the clamp keeps a number outside
    // the range from indexing past the array.
    const int slot = std::clamp(challengeIndex, 1, UserProgressData::dailyChallengeCount) - 1;
    userDailyChallengeProgress = &User::progress.dailyChallengeProgress[static_cast<std::size_t>(slot)];
    const ChallengeTypes type = dailyChallengeData.challengeType;
    if (challengeTypeBg) {
        // A Menu type matches none of these and keeps the sprite the image already has.
        if (type == ChallengeTypes::Battle) challengeTypeBg->sprite = sprNormal;
        if (type == ChallengeTypes::Team) challengeTypeBg->sprite = sprTeam;
        if (type == ChallengeTypes::Boss || type == ChallengeTypes::Credits)
            challengeTypeBg->sprite = sprBoss;
    }
    // The type's numeric value is the index, so the sprite order must follow the enum's and a new
    // type needs a sixth entry.
    if (iconChallengeType) iconChallengeType->sprite = sprMode[static_cast<std::size_t>(type)];
    if (textTrack) {
        textTrack->text =
            InterfaceHelper::UpperCase(ChallengeSelectTypeLabel(type) + ": " + dailyChallengeData.trackName);
    }
    Show(doneObj, userDailyChallengeProgress->cleared);
}

void DailyChallengeButton::OnClickBt() {
    User::progress.dailyChallenge = challengeIndex;
    if (userDailyChallengeProgress) userDailyChallengeProgress->newChallenge = false;
    ChallengeSelectPanelScript::StartChallenge(dailyChallengeData);
    RequestLevelSelectAd();
}
