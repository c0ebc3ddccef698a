/*
 * Fills the pause page from the current challenge and carries out its three ways on.
 * InitializeSpecific copies the challenge data and writes the texts from that copy, while the
 * buttons read Challenges afresh when clicked. The challenge type Menu stands for the garage's
 * test drive and takes its own branch in the texts, in retry and in quit. Each button unpauses,
 * starts its change of page and ends in Leave.
 */
#include "interface/pause/PausePanelScript.h"

#include <cctype>

#include "challenges/Challenges.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "services/AdManager.h"

namespace {

// What to do for the prize money, and the words that go before the time limit for the prestige
// award.
struct Goal {
    const char* prize;
    const char* prestige;
};

Goal GoalOf(ChallengeTypes aType) {
    switch (aType) {
        // The prestige part is empty because a team goal needs its number of takedowns, which
        // InitializeSpecific puts in itself.
        case ChallengeTypes::Team: return {"SCORE 10 TAKEDOWNS", ""};
        case ChallengeTypes::Boss: return {"DESTROY BOSS", "DESTROY BOSS UNDER"};
        case ChallengeTypes::Credits: return {"DESTROY CRUSHER", "DESTROY CRUSHER UNDER"};
        default: return {"FINISH FIRST", "FINISH FIRST UNDER"};
    }
}

// An index into sprChallengeTypes: 0 for a battle, 1 for a team challenge, 2 for all the rest.
int TypeSprite(ChallengeTypes aType) {
    return aType == ChallengeTypes::Battle ? 0 : aType == ChallengeTypes::Team ? 1 : 2;
}

bool InGarage() {
    return Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu;
}

}  // namespace

void PausePanelScript::OnEnable() {
    PanelScript::OnEnable();
    currentAd.Open(Interface::currentInterface->naPause);
}

void PausePanelScript::OnDisable() {
    PanelScript::OnDisable();
    currentAd.Close();
}

// A test drive pays nothing, so its rows give way to a line that says how to get back to the garage.
void PausePanelScript::ShowMoneyLines(bool aShown) {
    for (UiText* text :
         {pausePrizeMoneyHeaderText.Get(), pausePrizeMoneyAmount.Get(), pauzePrizeMoneyTargetText.Get(),
          pausePrestigeHeaderText.Get(), pausePrestigeAmount.Get(), pausePrestigeTargetText.Get()}) {
        if (text) text->Object().SetActive(aShown);
    }
    // The parents of the two amounts are switched along with them, so that whatever else hangs
    // under those parents goes too.
    for (UiText* amount : {pausePrizeMoneyAmount.Get(), pausePrestigeAmount.Get()}) {
        if (amount && amount->Object().Parent()) amount->Object().Parent()->SetActive(aShown);
    }
    if (const Handle<SceneObject> note = Object().FindDescendant("PauseTestDriveText"))
        note->SetActive(!aShown);
}

void PausePanelScript::InitializeSpecific() {
    // The copy must come first, since all the texts below are made from it.
    challengeData = Challenges::currentChallengeData;
    const auto setIcons = [&](const Asset<Sprite>& aSprite) {
        for (UiImage* icon : {pauseGameModeIconLeft.Get(), pauseGameModeIconRight.Get()}) {
            if (icon) icon->sprite = aSprite;
        }
    };
    if (challengeData.challengeType == ChallengeTypes::Menu) {
        if (pauseHeaderBarText) pauseHeaderBarText->text = "TEST DRIVE";
        if (Interface::menuSharedSprites)
            setIcons(Interface::menuSharedSprites->Find("ResourceIconTestDrive"));
        ShowMoneyLines(false);
        // The goal and award texts are left as they were; ShowMoneyLines has just hidden them.
        return;
    }
    if (pauseHeaderBarText) pauseHeaderBarText->text = InterfaceHelper::UpperCase(challengeData.trackName);
    const std::vector<Asset<Sprite>>& types = Interface::currentInterface->sprChallengeTypes;
    const size_t type = static_cast<size_t>(TypeSprite(challengeData.challengeType));
    // With fewer sprites than types, the icons keep the picture they have.
    if (type < types.size()) setIcons(types[type]);
    // Needed even though the rows may be visible already, because an earlier test drive may have
    // hidden them.
    ShowMoneyLines(true);

    const Goal goal = GoalOf(challengeData.challengeType);
    const std::string prestigeTime = InterfaceHelper::FormatTimeFromMilliseconds(challengeData.prestigeTime);
    if (pauzePrizeMoneyTargetText) pauzePrizeMoneyTargetText->text = goal.prize;
    if (pausePrizeMoneyAmount)
        pausePrizeMoneyAmount->text = InterfaceHelper::FormatMoney(challengeData.awards.money);
    if (pausePrestigeTargetText) {
        // With takeDowns at 15 this reads "SCORE 15 TAKEDOWNS UNDER" and the time; a boss reads
        // "DESTROY BOSS UNDER" and the time.
        pausePrestigeTargetText->text =
            challengeData.challengeType == ChallengeTypes::Team
                ? "SCORE " + std::to_string(challengeData.takeDowns) + " TAKEDOWNS UNDER " + prestigeTime
                : std::string(goal.prestige) + " " + prestigeTime;
    }
    if (pausePrestigeAmount) {
        pausePrestigeAmount->text = InterfaceHelper::FormatMoney(challengeData.awardsPrestige.money);
    }
}

// The common end of all three buttons. The ad is asked for only when there is an ad manager.
void PausePanelScript::Leave() {
    Audio::PlaySFX("Interface/Select");
    if (AdManager::instance) AdManager::instance->ShowAdUnit("pause");
}

void PausePanelScript::OnREsumeClick() {
    Game::UnPause();
    Interface::ShowGamePanel();
    // A boss fight has a second panel beside the game panel, which has to be brought back as well.
    if (Challenges::currentChallengeData.challengeType == ChallengeTypes::Boss)
        Interface::ShowGameModePanel();
    Leave();
}

void PausePanelScript::OnRetryClick() {
    Game::UnPause();
    if (InGarage()) {
        Interface::DestroyMarker();
        Interface::Fade("DefaultIn", [] { Interface::StartFreeRoam(); });
    } else {
        Audio::FadeAll(Audio::FadeTypes::To, 1.0f, 0.0f);
        // The callback captures nothing, so it reads the challenge data when it runs and not at
        // the click.
        Interface::Fade("DefaultIn", [] { Challenges::Create(Challenges::currentChallengeData); });
    }
    Leave();
}

void PausePanelScript::OnQUitClick() {
    Game::UnPause();
    if (InGarage()) {
        Interface::Fade("DefaultIn", [] { Interface::EndFreeRoam(); });
    } else {
        Game::helpers.quickStartMenuScene = MenuScenes::ChallengeSelect;
        // Set before the fade starts, because the loading page goes by the selected challenge and
        // not by the 0 passed to ShowLoading.
        Challenges::selectedChallengeData = Challenges::GetChallengeData(ChallengeData::garageIndex);
        Audio::FadeAll(Audio::FadeTypes::To, 1.0f, 0.0f);
        Interface::Fade("DefaultIn", [] { Interface::ShowLoading(0); });
    }
    Leave();
}
