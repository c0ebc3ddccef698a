/*
 * Fills the pages shown after a challenge and the strip with money, level and experience bar. The
 * finished and failed pages write their line only for their own outcome, read from the current
 * challenge progress. The strip either shows the user's stored progress at once or is given
 * amounts through SetAll, which compares with the last experience shown to notice a new level.
 * Leaving after a defeat goes through a fade to the loading page.
 */
#include "interface/results/ResultsPages.h"

#include "challenges/Challenges.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/results/ResultsArithmetic.h"
#include "services/AdManager.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

ChallengeProgressData::States Outcome() {
    return Challenges::currentChallengeProgressData.state;
}

// The caller must have set up the next challenge before this, since the action runs from the fade.
void LeaveTo(Interface::FadeEndDelegate anAction) {
    Interface::Fade("DefaultIn", std::move(anAction));
    Audio::PlaySFX("Interface/Select");
    if (AdManager::instance) AdManager::instance->ShowAdUnit("lose");
}

}  // namespace

std::string FinishedPanelScript::SubText(ChallengeTypes aType, int aPosition) {
    switch (aType) {
        case ChallengeTypes::Battle:
            return aPosition == 2 ? "SECOND PLACE" : aPosition == 3 ? "THIRD PLACE" : "FIRST PLACE";
        case ChallengeTypes::Team: return "SCORE REACHED";
        case ChallengeTypes::Boss: return "BOSS DESTROYED";
        case ChallengeTypes::Credits: return "CRUSHER DESTROYED";
        default: return "";
    }
}

void FinishedPanelScript::InitializeSpecific() {
    // With another outcome, or no text widget, the text stays as it was.
    if (Outcome() != ChallengeProgressData::States::Victory || !finishedSubText) return;
    // Without a current vehicle the place counts as 1, which gives "FIRST PLACE" in a battle.
    const int position = Vehicles::currentVehicle ? Vehicles::currentVehicle->race.position : 1;
    finishedSubText->text = SubText(Challenges::currentChallengeData.challengeType, position);
}

void FailedPanelScript::InitializeSpecific() {
    if (Outcome() != ChallengeProgressData::States::Defeat || !failedSubText) return;
    switch (Challenges::currentChallengeData.challengeType) {
        case ChallengeTypes::Battle: failedSubText->text = "RACE LOST"; break;
        case ChallengeTypes::Team: failedSubText->text = "SCORE REACHED"; break;
        // Covers the boss and credits challenges, among others.
        default: failedSubText->text = "OUT OF TIME";
    }
}

void FailedPanelScript::OnEnable() {
    PanelScript::OnEnable();
    currentAd.Open(Interface::currentInterface->nafailed);
}

void FailedPanelScript::OnDisable() {
    PanelScript::OnDisable();
    currentAd.Close();
}

void ProgressPanelScript::InitializeSpecific() {
    // Sets the starting point for SetAll, so that its first call does not take the levels already
    // held for a gain.
    oldXp = User::progress.XP;
    UpdateAll();
}

void ProgressPanelScript::UpdateAll() {
    if (totalMoneyText) totalMoneyText->text = InterfaceHelper::FormatMoney(User::progress.money);
    ShowLevel(User::CalculateLevel(), LevelStanding::At(User::progress.XP).factor);
}

// oldXp must be updated last: it still holds the previous amount for the comparison, and the
// update keeps the sound from repeating for the same level. With a threshold at 100, going from 90
// to 110 plays it once, and 110 to 120 does not. A jump over several levels also plays it once.
void ProgressPanelScript::SetAll(int aMoney, int anXP) {
    if (totalMoneyText) totalMoneyText->text = InterfaceHelper::FormatMoney(aMoney);
    const LevelStanding standing = LevelStanding::At(anXP);
    if (LevelStanding::At(oldXp).level < standing.level) {
        Audio::PlaySFX("Interface/CashBig");
        Interface::AnimateProgress(true, false);
    }
    ShowLevel(standing.level, standing.factor);
    oldXp = anXP;
}

void ProgressPanelScript::ShowLevel(int aLevel, float aFill) {
    if (currentLevelText) currentLevelText->text = "Level " + std::to_string(aLevel);
    if (XPProcess) XPProcess->fillAmount = aFill;
}

void ProgressPanelScript::AnimateMoney() {
    if (totalMoneyText) Interface::PlayKTweens(totalMoneyText->Object());
}

void ProgressPanelScript::AnimateLevel() {
    if (currentLevelText) Interface::PlayKTweens(currentLevelText->Object());
}

void ResultsFailedPanelScript::OnGaragesClick() {
    Game::helpers.quickStartMenuScene = MenuScenes::ChallengeSelect;
    // The garage is picked here, since the loading page follows the selected challenge whatever
    // index it is given.
    Challenges::selectedChallengeData = Challenges::GetChallengeData(ChallengeData::garageIndex);
    LeaveTo([] { Interface::ShowLoading(0); });
}

void ResultsFailedPanelScript::OnRetryClick() {
    // The selected challenge is left untouched, so the loading page goes by the selection already
    // made.
    LeaveTo([] { Interface::ShowLoading(); });
}
