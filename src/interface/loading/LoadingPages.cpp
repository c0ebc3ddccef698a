/*
 * Runs the two loading pages, which share one show of text and progress bar and differ in what
 * they build afterwards. The bar follows the clock and not any real work: the challenge is created
 * only once the show is over and the closing fade has begun. InitializeSpecific has to set
 * progress and progressSpeed before Sequence runs the show. Both sequences end in SkipSequence,
 * which closes their page.
 */
#include "interface/loading/LoadingPages.h"

#include <cctype>

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "services/AdManager.h"

namespace {

constexpr const char* garageHeader = "THE GARAGE";

// Tips are no part of the simulation, so they draw from a stream of their own.
RandomSource& TipSource() {
    // One stream for the whole run, made on the first call and always started from the same seed.
    static RandomSource source(0x7195u);
    return source;
}

}  // namespace

// The last text, index 11, is kept for the finale, and the others are drawn with the bounds 0 and
// 10. Adding or removing a tip means changing the array's size and those numbers too. Neighbouring
// strings without a comma between them form a single tip.
const std::array<const char*, 12> LoadingPanelScript::tips{
    "TIP: LEVEL UP FASTER BY CLEARING DAILY CHALLENGES",
    "TIP: SOME VEHICLES CAN ONLY BE COLLECTED ON CERTAIN DAYS. CHECK OUT THE VEHICLE SELECT FOR DETAILS.",
    "TIP: BOSS VEHICLES HAVE SPECIAL WEAPONS SPECIFICALLY DESIGNED FOR THEM. CHECK THEM ALL OUT!",
    "TIP: SHORT ON WEAPONS? UNEQUIP THEM FROM OTHER VEHICLES",
    "TIP: EQUIPPING MANY WEAPONS DRAINS YOUR AMMO QUICKLY",
    "TIP: DURING TEAM VS CHALLENGES USE THE 1-4 KEYS TO SWITCH BETWEEN TEAM MEMBERS",
    "TIP: GIVE YOUR TEAM MEMBERS ADDITIONAL ARMOR BEFORE TEAM VS CHALLENGES",
    "TIP: SOME WEAPONS USE LARGE AMOUNTS OF AMMO WHICH CAN LEAVE YOU WITH NOT ENOUGH AMMO TO FIRE.",
    "TIP: YOU CAN COLLECT MULTIPLE VEHICLES OF THE SAME TYPE. TRY TO COLLECT 4 BOSSES FOR TEAM TO BE "
    "RECKONED WITH!",
    "TIP: GIVE YOUR VEHICLES UNIQUE NAMES!",
    "TIP: UNIQUE VEHICLES CAN ONLY BE ON YOUR TEAM ONCE. WIN CHALLENGES IF YOU WANT A TEAM OF 4 SIMILAR "
    "VEHICLES!",
    "THANKYOU FOR PLAYING GAME!"};

void LoadingShowPage::SetText(const std::string& aText) {
    if (loadingProgressText) loadingProgressText->text = aText;
}

void LoadingShowPage::SetBar(float aShare) {
    if (sldProgress) sldProgress->SetValue(aShare);
}

// Unskipped, the waits add up to 4.5 s and the bar takes 1 / 0.35, about 2.9 s, at the speed both
// pages set. The speed must be above zero, or only a skip would end the loop.
Routine LoadingShowPage::LoadingShow() {
    SetText("LOADING");
    co_await WaitForSecondsSkippable(1.0f);
    while (progress < 1.0f && !skip) {
        // Unscaled time keeps the bar moving when the game's time is slowed or stopped, and the
        // cap at 1.0 stops a long frame from showing more than 100%.
        progress = std::min(1.0f, progress + progressSpeed * Time::UnscaledDelta());
        SetBar(progress);
        SetText(fmt::format("LOADING...{}%", static_cast<int>(progress * 100.0f)));
        co_await NextFrame();
    }
    // A skip leaves the loop with the bar part of the way, so the full state is written out here
    // for both cases.
    SetBar(1.0f);
    SetText("LOADING...100%");
    co_await WaitForSecondsSkippable(1.0f);
    SetText("LOADING DONE");
    co_await WaitForSecondsSkippable(1.0f);
    SetText("INITIALIZING...");
    co_await WaitForSecondsSkippable(1.5f);
}

void PreloaderPanelScript::InitializeSpecific() {
    // Progress is left at 1.0 by a finished show; without this reset the next one would pass over
    // the bar's loop.
    progress = 0.0f;
    progressSpeed = 0.35f;
    SetBar(0.0f);
}

Routine PreloaderPanelScript::Sequence() {
    LogSequence();
    sequenceInProgress = true;
    Interface::Fade("LoadingOut");
    co_await LoadingShow();
    Interface::Fade("LoadingIn");
    co_await RealSeconds(0.1f);
    // This closes every page, this one too, which ends the sequence here.
    Challenges::Create(User::progress.challenge);
    co_await RealSeconds(0.5f);
    SkipSequence();
    Log::Info("[{}] Sequence ended.", Object().Name());
}

// Closing the preloader is also the moment for the opening ads, which are left out when there is
// no ad manager.
void PreloaderPanelScript::SkipSequence() {
    PanelScript::SkipSequence();
    Interface::SetPanelActive("Preloader", false);
    if (AdManager::instance) AdManager::instance->ShowOpenAds();
}

void LoadingPanelScript::InitializeSpecific() {
    // A record never read from the data has no category yet.
    if (Challenges::selectedChallengeData.challengeName.empty()) {
        Challenges::selectedChallengeData =
            Challenges::GetChallengeData(User::progress.lastSelectedChallenge);
    }
    // The page holds on to this record, and Sequence later hands it to Create, so the header and
    // the challenge that is built agree.
    challengeData = Challenges::selectedChallengeData;
    SetText("LOADING");
    // The garage stands on a track of its own, but the player is going back to the garage, not racing there.
    const bool toGarage = challengeData.challengeType == ChallengeTypes::Menu;
    if (challengeHeaderText)
        challengeHeaderText->text =
            toGarage ? garageHeader : InterfaceHelper::UpperCase(challengeData.trackName);
    const int tip = challengeData.IsFinale() ? 11 : TipSource().Int(0, 10);
    if (tipText) tipText->text = tips[static_cast<size_t>(tip)];
    progress = 0.0f;
    progressSpeed = 0.35f;
}

Routine LoadingPanelScript::Sequence() {
    LogSequence();
    // Empties the bar before the fade uncovers the page, so the end of an earlier show is not
    // seen.
    SetBar(0.0f);
    sequenceInProgress = true;
    Audio::StopAllSFX();
    // Reset comes before the show and Create after it, so the bar runs between the old challenge
    // and the new one.
    Challenges::Reset();
    Audio::FadeAllMusic(Audio::FadeTypes::To, 1.0f, 0.0f);
    Interface::Fade("LoadingOut");
    co_await LoadingShow();
    // It covers the screen for longer than the wait, so that the build happens out of sight.
    Interface::Fade("LoadingIn");
    co_await Seconds(0.5f);
    Challenges::Create(challengeData);
    co_await RealSeconds(0.1f);
    SkipSequence();
    Log::Info("[{}] Sequence ended.", Object().Name());
}

void LoadingPanelScript::SkipSequence() {
    PanelScript::SkipSequence();
    Interface::SetPanelActive("Loading", false);
}
