/*
 * Decides whether an ad may be shown and passes the request on to the ad wrappers. One instance
 * lives across scenes; its `OnFrame` runs down the cooldown `timeCount`, which `ShowAdUnit` sets
 * and both it and `ShowOpenAds` respect. Rewarded videos, banners and native ads ignore the
 * cooldown. Without its wrapper a request does nothing.
 */
#include "services/AdManager.h"

#include <array>

#include "engine/platform/services/Attribution.h"
#include "engine/scene/Time.h"
#include "services/GAdmanager.h"
#include "services/MaxAdmanager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServiceBackEnds.h"

namespace {

struct Placement {
    std::string_view position;
    // A pointer to member, so the switch is read from the current instance at each check rather
    // than copied here.
    int RemoteConfigControl::*remoteSwitch;
};

constexpr std::array placements{
    Placement{"level_select", &RemoteConfigControl::inter_levelselect},
    Placement{"race", &RemoteConfigControl::inter_race},
    Placement{"pause", &RemoteConfigControl::inter_pause},
    Placement{"lose", &RemoteConfigControl::inter_lose},
    Placement{"win", &RemoteConfigControl::inter_win},
};

// Before the remote values exist the switches are off and the cooldown is the initial one.
constexpr int initialAdsTime = 20;

bool PlacementBlocked(std::string_view aPosition) {
    for (const Placement& placement : placements) {
        if (placement.position != aPosition) continue;
        const Handle<RemoteConfigControl> remote = RemoteConfigControl::instance;
        return !remote || (*remote).*placement.remoteSwitch == 0;
    }
    // A position outside the table has no switch, so only the cooldown can hold it back.
    return false;
}

}  // namespace

void AdManager::OnCreate() {
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().SurviveSceneLoads();
}

void AdManager::OnStart() {
    if (instance.Get() != this) return;
    // Linked in the scene; the wrappers' own object is where they are when nothing links them.
    if (!maxAdmanager) maxAdmanager = Object().Get<MaxAdmanager>();
    if (!nativeAdsManager) nativeAdsManager = Object().Get<GAdmanager>();
    IDFA::RequestPopup(&AdManager::OnRequestDone);
}

void AdManager::OnFrame() {
    // Unscaled time keeps the cooldown running while the game is paused.
    if (timeCount > 0.0f) timeCount -= Time::UnscaledDelta();
}

void AdManager::ShowAdUnit(std::string_view position) {
    if (timeCount > 0.0f || PlacementBlocked(position)) return;
    if (maxAdmanager) maxAdmanager->ShowInterstitial();
    const Handle<RemoteConfigControl> remote = RemoteConfigControl::instance;
    // The cooldown restarts whatever became of the interstitial: with `ads_time` at 30, calls in
    // the next 30 seconds return at the first check.
    timeCount = static_cast<float>(remote ? remote->ads_time : initialAdsTime);
}

void AdManager::ShowRewardVideo(std::function<void()> actionDone, std::string_view) {
    if (maxAdmanager) maxAdmanager->ShowRewardedAd(std::move(actionDone));
}

void AdManager::NativeAdsRequest(Handle<NativeAdsUnit> aUnitView) {
    if (nativeAdsManager) nativeAdsManager->OnRequiestNativeCall(aUnitView);
}

void AdManager::ShowOpenAds() {
    if (timeCount > 0.0f) return;
    if (maxAdmanager) maxAdmanager->ShowOpenAds();
}

void AdManager::ShowBanner() {
    if (maxAdmanager) maxAdmanager->ShowBanner();
}

void AdManager::HideBanner() {
    if (maxAdmanager) maxAdmanager->HideBanner();
}

void AdManager::SendAdRevenue(double revenue, const std::string& unit, const std::string& placement,
                              const std::string& network) {
    // Values are matched by position, and the strings' order differs from that of the parameters.
    // The currency is fixed, so `revenue` has to be in dollars.
    AttributionService().TrackAdRevenue(
        {Attribution::mediationSource, revenue, "USD", network, unit, placement});
}
