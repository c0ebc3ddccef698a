/*
 * Drives the challenge select page: a card that steps through the campaign, a set of daily
 * challenges and a map that can be scrolled to a stage. User::progress.lastSelectedChallenge is
 * the card's position; code that changes it must call LoadCardChallenge and then
 * UpdateChallengeDetails, since the second draws what the first loaded. Card, daily and map
 * presses meet in StartChallenge, which stores the choice and fades to the team or vehicle page.
 */
#include "interface/garage/ChallengeSelectPanelScript.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/KLocalization.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/garage/ChallengeSelectButtons.h"
#include "services/AdManager.h"

namespace {

const Color lockedTint{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
constexpr std::string_view dailyPrefix = "ChallengeSelectDc";

bool IsUnlocked(int aChallengeNumber) {
    const std::vector<int>& unlocked = User::progress.challenges;
    return std::find(unlocked.begin(), unlocked.end(), aChallengeNumber) != unlocked.end();
}

// Null when the sheet is missing, so SetSprite then clears the image instead of keeping a stale
// picture.
Asset<Sprite> FindSprite(const Asset<SpriteSheet>& aSheet, const std::string& aName) {
    return aSheet ? aSheet->Find(aName) : nullptr;
}

void SetSprite(const Handle<UiImage>& anImage, const Asset<SpriteSheet>& aSheet, const std::string& aName) {
    if (anImage) anImage->sprite = FindSprite(aSheet, aName);
}

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

// The image's whole object, so that a badge's caption goes with it.
void ShowImage(const Handle<UiImage>& anImage, bool aState) {
    if (anImage) anImage->Object().SetActive(aState);
}

// A ticket in its plain form only when earned on a challenge that is open.
std::string Ticket(std::string_view aKind, bool anEarned) {
    // For example "Prestige" gives "ResourceIconTicketPrestige" when earned and
    // "ResourceIconTicketPrestigeLocked" otherwise.
    return std::string("ResourceIconTicket") + std::string(aKind) + (anEarned ? "" : "Locked");
}

// Returns a pointer into the profile, so writes through it are kept there; a number outside the
// stored range gives null, which callers must handle.
UserChallengeProgress* CampaignProgress(int aChallengeNumber) {
    auto& all = User::progress.challengeProgress;
    return aChallengeNumber >= 0 && aChallengeNumber < static_cast<int>(all.size()) ? &all[aChallengeNumber]
                                                                                    : nullptr;
}

}  // namespace

std::string ChallengeSelectTypeLabel(ChallengeTypes aType) {
    // A campaign race is filed as a battle against the field, and a team fight as the battle proper.
    if (aType == ChallengeTypes::Battle) return "Race";
    if (aType == ChallengeTypes::Team) return "Battle";
    return EnumName(aType);
}

void ChallengeSelectPanelScript::InitializeSpecific() {
    // The finale joins the cycle and the header's total only once it is unlocked.
    maxChallenges = IsUnlocked(ChallengeData::finaleIndex) ? ChallengeData::finaleIndex
                                                           : ChallengeData::lastCampaignIndex;
    User::progress.lastSelectedChallenge = User::GetLastChallengeIndex();
    LoadCardChallenge();
    UpdateChallengeDetails();
    UpdateDailyChallengesDetails();
}

void ChallengeSelectPanelScript::LoadCardChallenge() {
    challengeData = Challenges::GetChallengeData(User::progress.lastSelectedChallenge);
    userChallengeProgress = CampaignProgress(User::progress.lastSelectedChallenge);
}

void ChallengeSelectPanelScript::UpdateChallengeDetails() {
    const ChallengeTypes type = challengeData.challengeType;
    const std::string label = ChallengeSelectTypeLabel(type);
    // Also read by StartCardChallenge and DeveloperKeys, so it has to be refreshed whenever the
    // shown challenge or the unlocked list changes.
    locked = !IsUnlocked(User::progress.lastSelectedChallenge);
    if (button) {
        if (const Handle<Button> start = button->Get<Button>()) start->interactable = !locked;
    }
    if (headerText) {
        headerText->text = fmt::format("Main Challenge {:02}/{}", challengeData.index, maxChallenges);
    }
    if (nameText) nameText->text = InterfaceHelper::UpperCase(challengeData.trackName);
    if (typeText) typeText->text = InterfaceHelper::UpperCase(label);

    // Credits borrow the boss picture. A Battle on track 3 uses its label and asks for
    // "ResourceTrack3RaceImage".
    const std::string imageKind = type == ChallengeTypes::Credits ? std::string("Boss") : label;
    SetSprite(trackImage, Interface::trackImageSprites,
              "ResourceTrack" + std::to_string(challengeData.trackNumber) + imageKind + "Image");
    if (trackImage) trackImage->color = locked ? lockedTint : Color::white;
    ShowImage(iconLock, locked);

    // Icons go by the enum's name, not the label, so a Battle takes "ResourceIconCampaignBattle"
    // here though its picture says Race.
    const std::string mode = type == ChallengeTypes::Credits ? std::string("Misc") : EnumName(type);
    SetSprite(iconMode, Interface::menuSharedSprites, "ResourceIconCampaign" + mode);

    // A missing record falls back to a default one, so the badges below need no null test.
    const UserChallengeProgress progress =
        userChallengeProgress ? *userChallengeProgress : UserChallengeProgress{};
    ShowImage(iconNew, progress.newChallenge && !locked);
    // The lock outranks the record: a closed challenge shows the locked tickets even if the record
    // has them earned.
    SetSprite(iconCleared, Interface::menuSprites, Ticket("Cleared", progress.cleared && !locked));
    SetSprite(iconPrestige, Interface::menuSprites, Ticket("Prestige", progress.prestige && !locked));
    SetSprite(iconHiddenPackage, Interface::menuSprites,
              Ticket("HiddenPackage", progress.hiddenPackage && !locked));

    Show(prizeMoney, !locked);
    if (prizeMoneyText) prizeMoneyText->text = InterfaceHelper::FormatMoney(challengeData.awards.money);
}

void ChallengeSelectPanelScript::UpdateDailyChallengesDetails() {
    const std::string& day = User::progress.dailyChallengeData.date;
    for (int n = 1; n <= UserProgressData::dailyChallengeCount; ++n) {
        // Both members are overwritten on each pass and end on the last daily; StartDailyChallenge
        // loads them again for the one pressed.
        dailyChallengeData = Challenges::GetDailyChallengeData(n, day);
        userDailyChallengeProgress = &User::progress.dailyChallengeProgress[static_cast<std::size_t>(n - 1)];
        const std::string prefix = std::string(dailyPrefix) + std::to_string(n);
        // The number is part of the names: the second daily is looked up as
        // "ChallengeSelectDc2BgBtn", its parts as "ChallengeSelectDc2" plus their own ending. A
        // daily absent from the scene is skipped.
        const Handle<SceneObject> daily = Object().FindDescendant(prefix + "BgBtn");
        if (!daily) continue;
        const auto image = [&](std::string_view aName) -> Handle<UiImage> {
            const Handle<SceneObject> found = daily->FindDescendant(prefix + std::string(aName));
            return found ? found->Get<UiImage>() : nullptr;
        };
        if (const Handle<SceneObject> header = daily->FindDescendant(prefix + "HeaderText")) {
            if (const Handle<UiText> text = header->Get<UiText>())
                text->text = KLocalization::Get("Daily Challenge ") + std::to_string(n);
        }
        const ChallengeTypes type = dailyChallengeData.challengeType;
        // Credits take the Boss icon here, unlike the campaign card's "Misc".
        SetSprite(
            image("ModeIcon"), Interface::menuSharedSprites,
            "ResourceIconCampaign" + std::string(type == ChallengeTypes::Credits ? "Boss" : EnumName(type)));
        ShowImage(image("IconNew"), userDailyChallengeProgress->newChallenge);
        Show(dailyChallengeArchievement[static_cast<std::size_t>(n - 1)],
             userDailyChallengeProgress->cleared);
        SetSprite(image("IconPrestige"), Interface::menuSprites,
                  Ticket("Prestige", userDailyChallengeProgress->prestige));
    }
}

void ChallengeSelectPanelScript::CenterLevel(const RectTransform& aRect) {
    if (!levelViews) return;
    // The further right a stage lies, the further left the map moves. With `mapCentre` at 500,
    // say, a stage at 800 gives -300, while one at 200 would give 300 and is held at 0.
    // `mapLeftmost` must not exceed 0, or the clamp has no valid range.
    const float x = std::clamp(mapCentre - aRect.AnchoredPosition().x, mapLeftmost, 0.0f);
    levelViews->SetAnchoredPosition({x, levelViews->AnchoredPosition().y});
}

void ChallengeSelectPanelScript::NextChallenge() {
    int& last = User::progress.lastSelectedChallenge;
    // `last` refers into the profile, so this step is what LoadCardChallenge then reads. It wraps
    // within 1 to `maxChallenges`: with 36 as the maximum, 36 steps to 1. Locked challenges are
    // not passed over.
    last = last + 1 > maxChallenges ? 1 : last + 1;
    LoadCardChallenge();
    UpdateChallengeDetails();
}

void ChallengeSelectPanelScript::PreviousChallenge() {
    int& last = User::progress.lastSelectedChallenge;
    last = last - 1 < 1 ? maxChallenges : last - 1;
    LoadCardChallenge();
    UpdateChallengeDetails();
}

void ChallengeSelectPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[ChallengeSelectPanelScript] OnButton(). Button was {}", aButtonName);
    if (aButtonName == "ChallengeSelectCampPreviousBtn") {
        PreviousChallenge();
        Audio::PlaySFX("Interface/Select");
    } else if (aButtonName == "ChallengeSelectCampNextBtn") {
        NextChallenge();
        Audio::PlaySFX("Interface/Select");
    } else if (aButtonName == "ChallengeSelectCampBtn") {
        StartCardChallenge();
    } else if (aButtonName.size() > 17 && aButtonName.starts_with(dailyPrefix) &&
               aButtonName.ends_with("BgBtn")) {
        // The prefix is 17 characters long, so index 17 is the digit: "ChallengeSelectDc2BgBtn"
        // gives 2. The size test above keeps the index in range. Only one digit is read, so ten or
        // more dailies would need another parse.
        const int n = aButtonName[17] - '0';
        if (n >= 1 && n <= UserProgressData::dailyChallengeCount) StartDailyChallenge(n);
    } else if (aButtonName == "ChallengeSelectBackBtnText") {
        OnBackClick();
    }
}

void ChallengeSelectPanelScript::StartCardChallenge() {
    // The button is not interactable while locked, but a key reaches the name handler all the same.
    if (locked) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    // The browsed challenge becomes the current one only here; stepping through the card leaves
    // `challenge` alone.
    User::progress.challenge = User::progress.lastSelectedChallenge;
    challengeData = Challenges::GetChallengeData(User::progress.challenge);
    if (userChallengeProgress) userChallengeProgress->newChallenge = false;
    StartChallenge(challengeData);
}

void ChallengeSelectPanelScript::StartDailyChallenge(int aNumber) {
    User::progress.dailyChallenge = aNumber;
    dailyChallengeData = Challenges::GetDailyChallengeData(aNumber, User::progress.dailyChallengeData.date);
    // The number must lie in 1 to `dailyChallengeCount`, as OnButton checks, because it indexes
    // the array without a test here.
    userDailyChallengeProgress =
        &User::progress.dailyChallengeProgress[static_cast<std::size_t>(aNumber - 1)];
    userDailyChallengeProgress->newChallenge = false;
    StartChallenge(dailyChallengeData);
}

void ChallengeSelectPanelScript::StartChallenge(const ChallengeData& aChallengeData) {
    // Stored before the fade, since the next page opens only later, from the fade's callback.
    Challenges::selectedChallengeData = aChallengeData;
    if (aChallengeData.challengeType == ChallengeTypes::Team) {
        Interface::Fade("DefaultIn", [] { Interface::ShowTeamSelect(); });
    } else {
        Interface::Fade("DefaultIn", [] { Interface::ShowVehicleSelect(); });
    }
    Audio::PlaySFX("Interface/Select");
}

void ChallengeSelectPanelScript::OnBackClick() {
    Audio::PlaySFX("Interface/Back");
    Interface::Fade("DefaultIn", [] { Interface::ShowMainMenu(true); });
}

void ChallengeSelectPanelScript::OnDailyCashClick() {
    if (!AdManager::instance) return;
    // The callback captures this handle instead of `this`, so it can pay out and save even when
    // the page or the button is gone by then.
    const Handle<SceneObject> cashButton = btDailyCash;
    AdManager::instance->ShowRewardVideo([cashButton] {
        User::UpdateMoney(dailyCash);
        User::Save();
        if (cashButton) cashButton->SetActive(false);
    });
}

void ChallengeSelectPanelScript::OnFrame() {
    PanelScript::OnFrame();
    if (Settings::gameSpecifics.Cheats) DeveloperKeys();
}

void ChallengeSelectPanelScript::DeveloperKeys() {
    std::vector<int>& unlocked = User::progress.challenges;
    // Requiring `locked` keeps a number from entering the list twice: the refresh after the push
    // clears the flag, so a second press does nothing.
    if (Input::Released(Key::X) && locked) {
        unlocked.push_back(User::progress.lastSelectedChallenge);
        UpdateChallengeDetails();
    }
    if (Input::Released(Key::Y)) {
        for (int n = 1; n <= ChallengeData::finaleIndex; ++n) {
            if (!IsUnlocked(n)) unlocked.push_back(n);
        }
        // With the finale now open the cycle must reach it; InitializeSpecific set the limit
        // before this unlock.
        maxChallenges = ChallengeData::finaleIndex;
        UpdateChallengeDetails();
    }
}
