// The facade's operations for the pages of a challenge: the HUD and its add-ons, count-downs, pause,
// results and credits.

#include "challenges/Challenges.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/achievements/AchievementPanelScript.h"
#include "interface/hud/CountDownWeapons.h"
#include "interface/results/ResultsPages.h"

namespace {

const ChallengeData& Current() {
    return Challenges::currentChallengeData;
}

// Shows one direct child of a container page and hides the others, which a previous challenge or weapon
// may have left on; the container's own open state is the facade's.
void ShowOnlyChild(SceneObject& aContainer, std::string_view aChild) {
    // Each direct child is set either way, so a name that matches no child hides them all.
    for (const Handle<SceneObject>& child : aContainer.Children()) child->SetActive(child->Name() == aChild);
}

struct SpecialHud {
    std::string_view key, group, hud;
};

// Maps a weapon key to the two objects it needs under the "SpecialWeapons" page. "MobileRedeemer"
// and "Redeemer" share both objects, so hiding by one key also switches off what the other showed.
// An unknown key gives null.
const SpecialHud* SpecialHudOf(std::string_view aKey) {
    static const SpecialHud table[] = {{"RoofTurretMachineGun", "SpecialTurret", "HudTurretMachineGun"},
                                       {"RoofTurretStickyMines", "SpecialTurret", "HudTurretMines"},
                                       {"DFA", "SpecialNoise", "HudPredator"},
                                       {"RoofTurretFlak", "SpecialTurret", "HudTurretFlak"},
                                       {"RoofTurretRockets", "SpecialTurret", "HudTurretRockets"},
                                       {"MobileRedeemer", "SpecialNoise", "HudRedeemer"},
                                       {"Redeemer", "SpecialNoise", "HudRedeemer"},
                                       {"MainGun", "SpecialTank", "HudTurretTank"}};
    for (const SpecialHud& entry : table) {
        if (entry.key == aKey) return &entry;
    }
    return nullptr;
}

}  // namespace

void Interface::ShowTrackIntro() {
    // The pages are opened before the fade starts, so they are already in place behind it.
    ShowOnly({"Bars", "Cinematic"});
    Fade("TrackIntroOut");
}

void Interface::ShowGamePanel() {
    CloseAll();
    if (const Handle<SceneObject> hud = SetPanelActive("GamePanel", true)) {
        if (const Handle<SceneObject> timer = hud->Find("InterfaceTimerBackground")) {
            // The timer plate is set on every call, so one hidden for a Menu challenge comes back
            // with the next challenge of another type.
            timer->SetActive(Current().challengeType != ChallengeTypes::Menu);
        }
    }
    // A Boss challenge and the finale open the HUD without the mode page; for them it takes a
    // separate call to ShowGameModePanel.
    if (Current().challengeType != ChallengeTypes::Boss && !Current().IsFinale()) ShowGameModePanel();
}

void Interface::ShowGameModePanel() {
    const Handle<SceneObject> modes = SetPanelActive("GameModes", true);
    if (!modes) return;
    // The child is found by the enumerator's own name, so the children of "GameModes" must be
    // named exactly as the values of ChallengeTypes. The finale overrides its type and uses
    // "EndBoss".
    const std::string_view child = Current().IsFinale() ? "EndBoss" : EnumName(Current().challengeType);
    ShowOnlyChild(*modes, child);
}

void Interface::HideGamePanel() {
    // An achievement pop-up that is showing stays up while the rest closes. The two pages below
    // are then closed by name, which also works if they are active without being in the canvas's
    // list.
    CloseAll("Achievement");
    SetPanelActive("GamePanel", false);
    // Every mode page goes, so that the finale's "EndBoss" does not run on beside the next challenge.
    if (const Handle<SceneObject> modes = SetPanelActive("GameModes", false)) ShowOnlyChild(*modes, "");
}

void Interface::ShowSpecialWeaponHud(std::string_view aKey) {
    const Handle<SceneObject> page = SetPanelActive("SpecialWeapons", true);
    if (!page) return;
    const SpecialHud* entry = SpecialHudOf(aKey);
    ShowOnlyChild(*page, "");
    // An unknown key stops here: the container page is open, but this call switches on none of its
    // children.
    if (!entry) return;
    // For "DFA" this switches on "SpecialNoise" and then "HudPredator"; a name that is not found
    // is skipped.
    for (const std::string_view name : {entry->group, entry->hud}) {
        if (const Handle<SceneObject> child = page->Find(name)) child->SetActive(true);
    }
}

void Interface::HideSpecialWeaponHud(std::string_view aKey) {
    // The container closes whatever the key, even an unknown one. SetPanelActive still returns the
    // page after closing it, so its children can be switched off below.
    const Handle<SceneObject> page = SetPanelActive("SpecialWeapons", false);
    if (!page) return;
    if (const SpecialHud* entry = SpecialHudOf(aKey)) {
        for (const std::string_view name : {entry->group, entry->hud}) {
            if (const Handle<SceneObject> child = page->Find(name)) child->SetActive(false);
        }
    }
}

// Both pause types open the same page; the argument has no effect.
void Interface::ShowPause(PauseTypes /*aPauseType*/) {
    ShowOnly({"Pause"});
}

void Interface::ShowResultsVictory() {
    ShowOnly({"Bars", "Progress", "Results"});
}

void Interface::ShowResultsFailed() {
    for (const std::string_view page : {"Bars", "Progress", "ResultsFailed"}) SetPanelActive(page, true);
}

void Interface::ShowPreCredits() {
    ShowOnly({"Bars", "PreCredits"});
}

void Interface::ShowCredits() {
    ShowOnly({"Credits"});
}

// Call it once for each second. 3 and 2 show the ready plate with the count sound, 1 adds the go
// plate with its own sound, and 0 closes the page. Any other value just opens the page and leaves
// the plates as they were.
void Interface::CountDown(int aSecond) {
    const Handle<SceneObject> page = SetPanelActive("Countdown", true);
    if (!page) return;
    const Handle<SceneObject> ready = page->Find("CountDownGetReadyBg");
    const Handle<SceneObject> go = page->Find("CountDownGoBg");
    const auto show = [](const Handle<SceneObject>& aPlate, bool aShown) {
        if (aPlate) aPlate->SetActive(aShown);
    };
    if (aSecond == 3 || aSecond == 2) {
        show(ready, true);
        Audio::PlaySFX("Interface/CountDown");
        // Closing the page does not reset its plates, so the go plate left on by the previous
        // count-down has to be hidden here.
        show(go, false);
    } else if (aSecond == 1) {
        show(ready, true);
        show(go, true);
        Audio::PlaySFX("Interface/CountDownGo");
    } else if (aSecond == 0) {
        SetPanelActive("Countdown", false);
    }
}

void Interface::WeaponsCountDown(int aSecond) {
    // The script belongs to the canvas and may be absent; the call then does nothing.
    if (currentInterface && currentInterface->countDownWeapons) {
        currentInterface->countDownWeapons->WeaponsCountDown(aSecond);
    }
}

// The strip with money and level

namespace {
Handle<ProgressPanelScript> OpenProgress() {
    // A true answer proves that both the canvas and the page exist, which is why the next line can
    // use GetPanel's result without a test.
    if (!Interface::IsPanelActive("Progress")) return nullptr;
    return Interface::GetPanel("Progress")->Get<ProgressPanelScript>();
}
}  // namespace

void Interface::UpdateProgress() {
    if (const Handle<ProgressPanelScript> progress = OpenProgress()) progress->UpdateAll();
}

void Interface::SetProgress(int aMoney, int anXP) {
    if (const Handle<ProgressPanelScript> progress = OpenProgress()) progress->SetAll(aMoney, anXP);
}

// Shows the money and XP from the player's stored progress, through the overload that takes both
// values.
void Interface::SetProgress() {
    SetProgress(User::progress.money, User::progress.XP);
}

void Interface::AnimateProgress(bool aLevel, bool aMoney) {
    const Handle<ProgressPanelScript> progress = OpenProgress();
    if (!progress) return;
    // The two animations are independent: either, both or neither may be asked for.
    if (aLevel) progress->AnimateLevel();
    if (aMoney) progress->AnimateMoney();
}

void Interface::ShowAchievement(int anId) {
    const Handle<SceneObject> popUp = SetPanelActive("Achievement", true);
    const Handle<AchievementPanelScript> script = popUp ? popUp->Get<AchievementPanelScript>() : nullptr;
    // The page is opened before its script is looked up, so a page without the script stays open
    // and only a warning is logged.
    if (!script) {
        Log::Warning("NO ACHIEVEMENTPANELSCRIPT!! ");
        return;
    }
    script->ShowAchievement(anId);
}
