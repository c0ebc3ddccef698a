/*
 * Queues unlock announcements and shows them one by one. `Show` adds a key and opens the page;
 * `Sequence` walks the queue, lets `UnlockSetActive` fill and show a view, and waits while
 * `currentUnlock` equals that key. `OnOkClick` clears `currentUnlock`, which lets the sequence go
 * on. At the end `SkipSequence` empties the queue and closes the page. `currentUnlock` is thus the
 * signal between button and routine, and has to hold exactly the key that was queued.
 */
#include "interface/unlocks/UnlocksPanelScript.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "interface/Interface.h"

namespace {

constexpr float gapSeconds = 0.2f;  // game time between two unlocks

void SetText(const SceneObject& aView, std::string_view aName, std::string aText) {
    if (const Handle<SceneObject> object = aView.FindDescendant(aName)) {
        if (const Handle<UiText> text = object->Get<UiText>()) text->text = std::move(aText);
    }
}

void SetSprite(const SceneObject& aView, std::string_view aName, const Asset<SpriteSheet>& aSheet,
               std::string_view aSprite) {
    const Handle<SceneObject> object = aView.FindDescendant(aName);
    const Handle<UiImage> image = object ? object->Get<UiImage>() : nullptr;
    if (image && aSheet) image->sprite = aSheet->Find(aSprite);
}

// The track pictures are named by the type that they were made for, which is not always the type's own name.
std::string TrackMode(ChallengeTypes aType) {
    switch (aType) {
        case ChallengeTypes::Battle: return "Race";
        case ChallengeTypes::Team: return "Battle";
        case ChallengeTypes::Credits: return "Boss";
        default: return std::string(EnumName(aType));
    }
}

}  // namespace

void Interface::ShowUnlock(const std::string& anUnlockType, const std::string& anUnlockName) {
    const Handle<SceneObject> page = GetPanel("Unlocks");
    if (!page) return;
    const Handle<UnlocksPanelScript> unlocks = page->Get<UnlocksPanelScript>();
    if (!unlocks) {
        Log::Warning("NO UNLOCKPANELSCRIPT!! ");
        return;
    }
    unlocks->Show(anUnlockType, anUnlockName);
}

void UnlocksPanelScript::Show(const std::string& anUnlockType, const std::string& anUnlockName) {
    Log::Info("[UnlocksPanelScript] Show unlocktype: {}, unlockName: {}", anUnlockType, anUnlockName);
    const std::string key = anUnlockType + "_" + anUnlockName;
    // Keys stay in the queue until the whole run ends, so this also turns away an unlock already
    // shown and dismissed in the same run.
    if (std::ranges::find(unlockQueue, key) != unlockQueue.end()) {
        Log::Info("[UnlocksPanelScript] Show(): Unlock was already in the queue: {}", key);
    } else {
        unlockQueue.push_back(key);
    }
    // An open page needs no call: the loop in `Sequence` checks the queue's size on each round and
    // reaches the new key.
    if (!Object().IsActiveSelf()) Interface::SetPanelActive("Unlocks", true);
}

void UnlocksPanelScript::InitializeSpecific() {
    Log::Info("[UnlocksPanelScript] InitializeSpecific().");
    sequenceRunOnce = false;
    if (!unlockBackgroundButton) unlockBackgroundButton = Object().Find("UnlockBackgroundBtn");
    HideAllChildren();
    // Comes after `HideAllChildren`, which switches the background off too when it is a child of
    // the page.
    if (unlockBackgroundButton) unlockBackgroundButton->SetActive(true);
}

void UnlocksPanelScript::HideAllChildren() {
    for (const Handle<SceneObject>& child : Object().Children()) child->SetActive(false);
}

Routine UnlocksPanelScript::Sequence() {
    Log::Info("[UnlocksPanelScript] Sequence().");
    sequenceInProgress = true;
    for (std::size_t i = 0; i < unlockQueue.size(); ++i) {
        // A copy, and an index instead of an iterator, because `Show` may append during the waits
        // below and make the vector move its elements.
        const std::string key = unlockQueue[i];
        // Split at the first underscore, so a name may contain more of them but a type may not:
        // "Weapon_big_gun" gives "Weapon" and "big_gun".
        const std::size_t split = key.find('_');
        UnlockSetActive(key.substr(0, split), split == std::string::npos ? "" : key.substr(split + 1), true);
        co_await WaitForUnlockDone(key);
        co_await Seconds(gapSeconds);
    }
    SkipSequence();
}

// The key is taken by value so that the routine owns it while suspended. If `UnlockSetActive`
// found no view, `currentUnlock` is empty and the wait ends at once.
Routine UnlocksPanelScript::WaitForUnlockDone(std::string aKey) {
    Log::Info("[UnlocksPanelScript] WaitForUnlockDone called: {}", aKey);
    while (currentUnlock == aKey) co_await NextFrame();
}

void UnlocksPanelScript::SkipSequence() {
    Log::Info("[UnlocksPanelScript] SkipSequence().");
    PanelScript::SkipSequence();
    unlockQueue.clear();
    currentUnlock.clear();
    HideAllChildren();
    Interface::SetPanelActive("Unlocks", false);
}

Handle<SceneObject> UnlocksPanelScript::View(const std::string& anUnlockType) const {
    for (std::string_view name : viewNames) {
        // Compares without the "Unlock" prefix, so "UnlockVehicle" answers to "Vehicle".
        if (name.substr(std::string_view("Unlock").size()) == anUnlockType) return Object().Find(name);
    }
    return lastView;  // an unknown type shows in the view shown last
}

void UnlocksPanelScript::UnlockSetActive(const std::string& anUnlockType, const std::string& anUnlockName,
                                         bool aState) {
    Log::Info("[UnlocksPanelScript] UnlockSetActive called unlockType: {}, unlockName: {}, state: {}",
              anUnlockType, anUnlockName, aState ? "True" : "False");
    const Handle<SceneObject> view = View(anUnlockType);
    if (!view) {
        Log::Info("[UnlocksPanelScript] ShowUnlock could not find unlockType GameObject: Unlock{}",
                  anUnlockType);
        // Nothing would ever press its OK, so the queue moves on instead of waiting for ever.
        currentUnlock.clear();
        return;
    }
    lastView = view;
    if (!aState) return;
    HideAllChildren();
    if (unlockBackgroundButton) unlockBackgroundButton->SetActive(true);
    view->SetActive(true);
    if (anUnlockType == "Challenge") FillChallenge(*view, anUnlockName);
    if (anUnlockType == "Vehicle") FillVehicle(*view, anUnlockName);
    if (anUnlockType == "Weapon") FillWeapon(*view, anUnlockName);
    Audio::PlaySFX("Interface/Unlock");
    // Built from the requested type even when `View` fell back on the last view, so it equals the
    // queued key and the wait holds.
    currentUnlock = anUnlockType + "_" + anUnlockName;
}

void UnlocksPanelScript::FillChallenge(SceneObject& aView, const std::string& aNumber) {
    int number = 0;
    try {
        number = std::stoi(aNumber);
    } catch (const std::exception&) {
        // `std::stoi` throws on text that does not start with a number and on one too large for an
        // int. The view then stays up with its former contents, and the sequence still waits for
        // its OK.
        Log::Warning("[UnlocksPanelScript] {} is not a challenge number.", aNumber);
        return;
    }
    const ChallengeData challenge = Challenges::GetChallengeData(number);
    // A Battle challenge on track 3 asks for "ResourceTrack3RaceImage".
    SetSprite(aView, "TrackImage", Interface::trackImageSprites,
              "ResourceTrack" + std::to_string(challenge.trackNumber) + TrackMode(challenge.challengeType) +
                  "Image");
    SetText(aView, "UnlockChallengeDescriptionText", ToUpper(challenge.trackName));
    // Credits challenges use "ResourceIconCampaignMiscSmall"; the other types put their own enum
    // name in that place.
    const std::string kind = challenge.challengeType == ChallengeTypes::Credits
                                 ? "Misc"
                                 : std::string(EnumName(challenge.challengeType));
    SetSprite(aView, "ModeIcon", Interface::menuSharedSprites, "ResourceIconCampaign" + kind + "Small");
}

void UnlocksPanelScript::FillVehicle(SceneObject& aView, const std::string& aName) {
    // Upper case is for the label alone; the sprite is looked up by the name as given.
    SetText(aView, "CarNameText", ToUpper(aName));
    SetSprite(aView, "CarIcon", Interface::vehicleSprites, aName);
}

void UnlocksPanelScript::FillWeapon(SceneObject& aView, const std::string& aKey) {
    const DicEntry* entry = Data::shared.At("Weapons").d().Find(aKey);
    // An unknown weapon leaves both texts as they were, while its icon is still looked up by the
    // key.
    if (entry) {
        const Dictionary& weapon = entry->d();
        if (const DicEntry* name = weapon.Find("name"))
            SetText(aView, "GunDescriptionText", ToUpper(name->s()) + " UNLOCKED!");
        if (const DicEntry* level = weapon.Find("level")) {
            SetText(aView, "GunHeaderText", "LEVEL " + std::to_string(level->i()));
        }
    }
    SetSprite(aView, "GunIcon", Interface::weaponSprites, aKey);
}

void UnlocksPanelScript::OnOkClick() {
    // Hidden but still remembered, as `View` falls back on it for an unknown type.
    if (lastView) lastView->SetActive(false);
    currentUnlock.clear();
    Audio::PlaySFX("Interface/Select");
}

// One class serves the four views, so the log names each by its own view: "UnlockVehiclePanelScript".
void UnlockViewPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[{}PanelScript] OnButton(). Button was {}", Object().Name(), aButtonName);
    if (const Handle<SceneObject> page = Object().Parent()) {
        if (const Handle<UnlocksPanelScript> unlocks = page->Get<UnlocksPanelScript>())
            unlocks->OnButton(aButtonName);
    }
}
