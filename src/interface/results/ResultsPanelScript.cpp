/*
 * Replays on screen a win that the profile already holds. InitializeSpecific copies the current
 * challenge and its results and works back to the XP before the win; Sequence then awaits
 * CountMoney, WaitForUnlocksDone and CountXP in turn. These share tempMoney and tempXP as running
 * values, and UpdateXPAndLevels redraws level, bar and strip from them, with calcXP choosing which
 * money the strip shows. ShowExits brings up the buttons, whose handlers set the next selection
 * and go through LeaveTo. The count itself pays nothing: only the rewarded video changes the
 * profile's money.
 */
#include "interface/results/ResultsPanelScript.h"

#include <cctype>

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/results/ResultsArithmetic.h"
#include "services/AdManager.h"
#include "services/Constant.h"

namespace {

// The time the money count aims at whatever the sum, so a larger total takes larger steps rather
// than longer.
constexpr float moneyCountSeconds = 3.0f;

// A null pointer is passed over, here and in the two helpers below, so an unbound field costs only
// its own element and the sequence runs on.
void Show(SceneObject* anObject, bool aShown = true) {
    if (anObject) anObject->SetActive(aShown);
}

void Show(UiText* aText, bool aShown = true) {
    if (aText) aText->Object().SetActive(aShown);
}

void Write(UiText* aText, const std::string& aValue) {
    if (aText) aText->text = aValue;
}

int DayOfYear() {
    // Days before each month in a common year. In a leap year the dates after February get one
    // more: 1 March is 59 + 1 + 1 = 61, against 60 otherwise.
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const LocalDateTime today = Time::LocalNow();
    const bool leap = (today.year % 4 == 0 && today.year % 100 != 0) || today.year % 400 == 0;
    return before[(today.month - 1) % 12] + today.day + (leap && today.month > 2 ? 1 : 0);
}

// The exits leave through a fade, behind which the loading page takes over.
void LeaveTo(Interface::FadeEndDelegate anAction) {
    // The action is only handed over here and waits for the end of the fade; the sound and the ad
    // request below run at once.
    Interface::Fade("DefaultIn", std::move(anAction));
    Audio::PlaySFX("Interface/Select");
    if (AdManager::instance) AdManager::instance->ShowAdUnit("win");
}

}  // namespace

// Asking can also write: the first call finds no stored day, stores today's and answers false.
// That day is not moved afterwards. With 61 stored, day 61 still says no and day 62 says yes,
// until InitializeSpecific sets "rate" to 1.
bool ResultsPanelScript::CanShowRate() {
    const int today = DayOfYear();
    const int stored = Preferences::GetInt("day", -1);
    if (stored == -1) {
        Preferences::SetInt("day", today);
        return false;
    }
    return today != stored && Preferences::GetInt("rate", -1) < 0;
}

void ResultsPanelScript::InitializeSpecific() {
    challengeData = Challenges::currentChallengeData;
    Marloft::Constant::LogAnalyticsEvent("LevelComplete_" + std::to_string(challengeData.index));
    challengeResultsData = Challenges::currentChallengeResultsData;
    userXP = User::progress.XP;
    // The profile's XP already includes this gain, so the old standing is found by subtraction:
    // 1200 now and 300 earned give a count from 900 up to 1200.
    challengeXP = challengeResultsData.XP + challengeResultsData.bonusXP;
    oldXP = tempXP = userXP - challengeXP;
    totalMoney = tempMoney = 0;
    calcXP = false;
    Interface::SetProgress(User::progress.money, oldXP);
    // Hides what an earlier opening left showing; Sequence brings the parts back one by one. The
    // rate popup is shown after this loop, so the loop cannot hide it again.
    for (const Handle<SceneObject>& child : Object().Children()) child->SetActive(false);
    if (challengeData.IsFinale()) Audio::PlayMusic("BrelkPower", 1.0f, 0);
    canShowNativeAds = true;
    if (CanShowRate()) {
        Show(popupRate.Get());
        Preferences::SetInt("rate", 1);
        // Writing "rate" makes CanShowRate answer false from here on, so this flag alone still
        // tells that the popup is up.
        canShowNativeAds = false;
    }
}

void ResultsPanelScript::OnEnable() {
    PanelScript::OnEnable();
    // Both tests are needed: CanShowRate catches a popup that is still due, the flag one that
    // InitializeSpecific has already shown and marked as done.
    if (!CanShowRate() && canShowNativeAds) currentAd.Open(Interface::currentInterface->naWin);
}

void ResultsPanelScript::OnDisable() {
    PanelScript::OnDisable();
    currentAd.Close();
}

std::string ResultsPanelScript::PrestigeTarget() const {
    const std::string time = InterfaceHelper::FormatTimeFromMilliseconds(challengeData.prestigeTime);
    // Only Team puts a count of its own into the line; a type without a case here is worded as a
    // race.
    switch (challengeData.challengeType) {
        case ChallengeTypes::Team:
            return "SCORE " + std::to_string(challengeData.takeDowns) + " TAKEDOWNS UNDER " + time;
        case ChallengeTypes::Boss: return "DESTROY BOSS UNDER " + time;
        case ChallengeTypes::Credits: return "DESTROY CRUSHER UNDER " + time;
        default: return "FINISH FIRST UNDER " + time;
    }
}

// The text is written before its object is shown, so an amount from an earlier opening does not
// flash up. A zero amount is shown like the others.
void ResultsPanelScript::ShowAmount(UiText* anAmount, UiText* aLabel, int aMoney) {
    Write(anAmount, InterfaceHelper::FormatMoney1(aMoney));
    Show(anAmount);
    Show(aLabel);
    if (anAmount) Interface::PlayKTweens(anAmount->Object());
    Audio::PlaySFX("Interface/CashBig");
}

Routine ResultsPanelScript::Sequence() {
    LogSequence();
    sequenceInProgress = true;
    co_await RealSeconds(0.01f);

    Show(resultsHeaderText.Get());
    Show(resultsBg.Get());
    // Each of these five has its own moment: three appear through ShowAmount, the total in
    // CountMoney and the XP after the vehicle unlocks.
    for (UiText* amount :
         {resultsPrizeMoneyAmountText.Get(), resultsScoreAmountText.Get(), resultsPrestigeAmountText.Get(),
          resultsTotalAmountText.Get(), resultsXpAmountText.Get()}) {
        Show(amount, false);
    }
    Write(resultsTrackNameText.Get(), InterfaceHelper::UpperCase(challengeData.trackName));
    Show(resultsTrackNameText.Get());
    Write(resultsXpAmountText.Get(), std::to_string(challengeXP) + "XP");
    // tempXP still equals oldXP here, so the level and the bar start from the standing before the
    // win.
    UpdateXPAndLevels();
    const ChallengeResultsData& results = challengeResultsData;
    totalMoney = results.prizeMoney + results.bonusMoney + results.prestigeMoney;
    // Must follow UpdateXPAndLevels, which has just put tempMoney on the strip because calcXP is
    // false. The strip starts from the money before the win: 5000 in the profile with 1500 won
    // shows 3500.
    Interface::SetProgress(User::progress.money - totalMoney, oldXP);
    Write(resultsPrestigeTargetText.Get(), PrestigeTarget());
    co_await WaitForSecondsSkippable(1.0f);

    ShowAmount(resultsPrizeMoneyAmountText.Get(), textResultPrizeMoney.Get(), results.prizeMoney);
    co_await WaitForSecondsSkippable(0.5f);
    ShowAmount(resultsScoreAmountText.Get(), textResultScore.Get(), results.bonusMoney);
    co_await WaitForSecondsSkippable(0.5f);
    ShowAmount(resultsPrestigeAmountText.Get(), textResultPrestige.Get(), results.prestigeMoney);
    Show(resultsPrestigeTargetText.Get());
    co_await WaitForSecondsSkippable(1.0f);

    co_await CountMoney();
    co_await WaitForSecondsSkippable(1.0f);
    for (const std::string& vehicle : results.vehicles) Interface::ShowUnlock("Vehicle", vehicle);
    // Holds the XP part back until the player has closed the unlocks; without a new vehicle, and
    // with that page closed, it passes at once.
    co_await WaitForUnlocksDone();
    co_await WaitForSecondsSkippable(1.0f);

    Show(resultsXpBarBg.Get());
    Show(resultsXpAmountText.Get());
    if (resultsXpAmountText) Interface::PlayKTweens(resultsXpAmountText->Object());
    Show(textResultExp.Get());
    Audio::PlaySFX("Interface/CashBig");
    co_await WaitForSecondsSkippable(1.0f);

    co_await CountXP();
    co_await WaitForSecondsSkippable(1.0f);
    ShowExits();
    co_await WaitForSecondsSkippable(1.0f);
    SkipSequence();
}

Routine ResultsPanelScript::CountMoney() {
    Show(totalLine.Get());
    Show(textResultTotal.Get());
    Write(resultsTotalAmountText.Get(), "0");
    Show(resultsTotalAmountText.Get());
    tempMoney = 0;
    Audio::PlaySFX("Interface/CashCounter", 0.5f, -1);
    // The step is worked out once, from the present frame's length. A later change of frame rate
    // alters how long the count takes, but not where it ends.
    const int step = CountStep(totalMoney, moneyCountSeconds, Time::UnscaledDelta());
    while (tempMoney < totalMoney) {
        // The last step is cut to fit: a total of 1000 in steps of 300 runs 300, 600, 900, 1000.
        tempMoney = std::min(totalMoney, tempMoney + step);
        Write(resultsTotalAmountText.Get(), InterfaceHelper::FormatMoney1(tempMoney));
        // The strip climbs along with the total line. With 5000 in the profile, 1500 won and 600
        // counted it shows 5000 + 600 - 1500 = 4100.
        Interface::SetProgress(User::progress.money + tempMoney - totalMoney, oldXP);
        co_await NextFrame();
    }
    // A total of zero skips the loop, and this line then replaces the bare "0" with the formatted
    // amount.
    Write(resultsTotalAmountText.Get(), InterfaceHelper::FormatMoney1(totalMoney));
    Show(btX2.Get());
    if (resultsTotalAmountText) Interface::PlayKTweens(resultsTotalAmountText->Object());
    Audio::StopSFX("CashCounter");
    Audio::PlaySFX("Interface/CashTotal");
    Interface::AnimateProgress(false, true);
}

Routine ResultsPanelScript::CountXP() {
    // From here the strip takes its money from the profile, since tempMoney holds only what this
    // challenge brought.
    calcXP = true;
    Audio::PlaySFX("Interface/XPMeter");
    const int gain = userXP - tempXP;
    const int step = CountStep(gain, XPCountSeconds(gain), Time::UnscaledDelta());
    while (tempXP < userXP) {
        tempXP = std::min(userXP, tempXP + step);
        UpdateXPAndLevels();
        co_await NextFrame();
    }
    tempXP = userXP;
    UpdateXPAndLevels();
    for (const std::string& weapon : challengeResultsData.weapons) {
        const Dictionary& entry = Data::shared.At("Weapons").d().At(weapon).d();
        // A weapon is announced only if its shared entry has a level of at least 1; an entry
        // without a level is passed over.
        const DicEntry* level = entry.Find("level");
        if (level && level->i() >= 1) Interface::ShowUnlock("Weapon", weapon);
    }
    co_await WaitForUnlocksDone();
}

// Looks once a frame whether the unlocks page is still open, so the count does not run on beneath
// it.
Routine ResultsPanelScript::WaitForUnlocksDone() {
    while (Interface::IsPanelActive("Unlocks")) co_await NextFrame();
}

// Derives everything from tempXP and keeps no state of its own, so CountXP can call it after every
// step and a level passed midway shows at once.
void ResultsPanelScript::UpdateXPAndLevels() {
    const LevelStanding standing = LevelStanding::At(tempXP);
    Write(resultsLevelCurrentText.Get(), std::to_string(standing.level));
    Write(resultsXpNeededText.Get(),
          standing.top ? "TOP LEVEL" : std::to_string(standing.xpToNextLevel) + " XP TO LEVEL UP");
    Show(resultsXpNeededText.Get());
    Interface::SetProgress(calcXP ? User::progress.money : tempMoney, tempXP);
    if (standing.top) Log::Warning("[Results] Level cap reached?");
    if (resultsXpBar) resultsXpBar->SetValue(standing.factor);
}

void ResultsPanelScript::ShowExits() {
    Show(resultsQuitBtn.Get());
    Show(resultsRetryBtn.Get());
    Show(resultsResumeBtn.Get());
    Show(resultsNewIcon.Get(), User::SomethingNew());
    if (!resultsNextChallengeIcon) return;
    // After the finale or a daily challenge OnNextClick leads to the garage, so there is no next
    // type to show.
    resultsNextChallengeIcon->Object().SetActive(!challengeData.IsFinale() && !challengeData.isDaily);
    if (!resultsNextChallengeIcon->Object().IsActiveSelf()) return;
    // From finaleIndex on, the type is taken as Credits without looking up any data. Winning the
    // challenge just before the finale therefore gives Credits and sprite 2.
    const int next = challengeData.index + 1;
    const ChallengeTypes type = next < ChallengeData::finaleIndex
                                    ? Challenges::GetChallengeData(next).challengeType
                                    : ChallengeTypes::Credits;
    const std::vector<Asset<Sprite>>& sprites = Interface::currentInterface->sprChallengeTypes;
    // The sprite list must keep this order: Battle, Team, then one picture for all other types. If
    // the list is too short, the icon keeps the sprite it had.
    const size_t sprite = type == ChallengeTypes::Battle ? 0 : type == ChallengeTypes::Team ? 1 : 2;
    if (sprite < sprites.size()) resultsNextChallengeIcon->sprite = sprites[sprite];
}

void ResultsPanelScript::OnX2Click() {
    // Without a rewarded video ready nothing happens, and the button stays.
    const Handle<ResultsPanelScript> self = this;
    // The reward comes through the callback, not with the click. The callback holds a handle and
    // tests it, because the page may be gone by the time the video ends.
    if (AdManager::instance) {
        AdManager::instance->ShowRewardVideo([self] {
            if (self) self->OnRewardDone();
        });
    }
}

void ResultsPanelScript::OnRewardDone() {
    Show(btX2.Get(), false);
    User::UpdateMoney(totalMoney);
    // Saved at once, like the other rewards: no exit of this page saves, so quitting would lose it.
    User::Save();
    // Only the shown total is doubled, 1500 to 3000; totalMoney keeps the single sum.
    Write(resultsTotalAmountText.Get(), InterfaceHelper::FormatMoney1(2 * totalMoney));
}

void ResultsPanelScript::OnQuitClick() {
    // The menu scene and the selection are set before the fade, so they are in place when the
    // loading begins at its end.
    Game::helpers.quickStartMenuScene = MenuScenes::ChallengeSelect;
    Challenges::selectedChallengeData = Challenges::GetChallengeData(ChallengeData::garageIndex);
    LeaveTo([] { Interface::ShowLoading(0); });
}

// Leaves the selected challenge and the menu scene as they are, unlike the other two exits.
void ResultsPanelScript::OnRetryClick() {
    LeaveTo([] { Interface::ShowLoading(); });
}

void ResultsPanelScript::OnNextClick() {
    // The limit keeps the index from passing the finale; the finale itself and daily challenges
    // then replace it with the garage.
    int next = std::min(challengeData.index + 1, ChallengeData::finaleIndex);
    if (challengeData.IsFinale() || challengeData.isDaily) {
        next = ChallengeData::garageIndex;
        Game::helpers.quickStartMenuScene = MenuScenes::ChallengeSelect;
    }
    Challenges::selectedChallengeData = Challenges::GetChallengeData(next);
    // The index is captured by value, because this function has returned long before the fade
    // ends.
    LeaveTo([next] { Interface::ShowLoading(next); });
}
