/*
 * Fills the page over the track's opening shots once, when it opens, from the current challenge.
 * The widgets are looked up by name first, and whichever is missing is skipped while the others
 * are still filled. After that the page only reacts to buttons, where the skip button ends the
 * intro behind a fade.
 */
#include "interface/intro/CinematicPanelScript.h"

#include <cctype>

#include "challenges/Challenges.h"
#include "challenges/tracks/TrackIntro.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/KLocalization.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"

namespace {

// Gives null both when no object has the name and when the object lacks the component, so callers
// need a single test.
template <class T>
Handle<T> Found(const SceneObject& aPage, std::string_view aName) {
    const Handle<SceneObject> object = aPage.FindDescendant(aName);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

// Builds the target line from localized pieces with the time put last. A team battle also puts its
// number of takedowns between two pieces. Spaces around that number are added here, but none
// before the time, so the localized text has to bring its own. Kinds of challenge not listed give
// an empty line.
std::string CinematicPanelScript::PrestigeTarget(const ChallengeData& aChallenge, const std::string& aTime) {
    switch (aChallenge.challengeType) {
        case ChallengeTypes::Team:
            return KLocalization::Get("CinematicPrestigeBonusTeamTarget1") + " " +
                   std::to_string(aChallenge.takeDowns) + " " +
                   KLocalization::Get("CinematicPrestigeBonusTeamTarget2") + aTime;
        case ChallengeTypes::Battle: return KLocalization::Get("CinematicPrestigeBonusBattleTarget") + aTime;
        case ChallengeTypes::Boss: return KLocalization::Get("CinematicPrestigeBonusBossTarget") + aTime;
        case ChallengeTypes::Credits:
            return KLocalization::Get("CinematicPrestigeBonusCreditsTarget") + aTime;
        default: return "";
    }
}

void CinematicPanelScript::InitializeSpecific() {
    trackName = Found<UiText>(Object(), "CinematicTrackNameText");
    gameModeIcon = Found<UiImage>(Object(), "CinematicGameModeIcon");
    prizeMoney = Found<UiText>(Object(), "CinematicPrizeMoneyText");
    prestigeBonus = Found<UiText>(Object(), "CinematicPrestigeBonus");
    prestigeBonusTargetText = Found<UiText>(Object(), "CinematicPrestigeBonusTargetText");

    const ChallengeData& challenge = Challenges::currentChallengeData;
    if (trackName) trackName->text = InterfaceHelper::UpperCase(challenge.trackName);
    // The icons come from a shared set that may not be there, in which case the icon stays as the
    // page has it.
    if (gameModeIcon && Interface::menuSharedSprites) {
        // The kind becomes part of the sprite's name, so a finale looks for
        // "ResourceIconCampaignMiscSmall". Renaming an enum value would therefore also change
        // which sprite is looked for.
        const std::string kind = challenge.IsFinale() ? "Misc" : EnumName(challenge.challengeType);
        gameModeIcon->sprite = Interface::menuSharedSprites->Find("ResourceIconCampaign" + kind + "Small");
    }
    if (prizeMoney) prizeMoney->text = InterfaceHelper::FormatMoney(challenge.awards.money);
    if (prestigeBonus) {
        prestigeBonus->text = KLocalization::Get("CinematicPrestigeBonus") +
                              InterfaceHelper::FormatMoney(challenge.awardsPrestige.money);
    }
    if (prestigeBonusTargetText) {
        // The time is formatted from milliseconds before it is passed on, so PrestigeTarget deals
        // only in text.
        prestigeBonusTargetText->text =
            PrestigeTarget(challenge, InterfaceHelper::FormatTimeFromMilliseconds(challenge.prestigeTime));
    }
}

void CinematicPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[{}] OnButton(). Button was {}", TypeName(typeid(*this)), aButtonName);
    if (aButtonName == "CinematicSkipBtn") {
        // The intro may have run out, or been ended by its own key, while the fade covered the screen.
        Interface::Fade("DefaultIn", [] {
            // The callback captures nothing, so it does not depend on this page still being there
            // when it runs.
            if (TrackIntro::instance) TrackIntro::instance->DestroyTrackIntro();
        });
    }
    // Sounds for every button that reaches the page, not just the skip button.
    Audio::PlaySFX("Interface/Select");
}
