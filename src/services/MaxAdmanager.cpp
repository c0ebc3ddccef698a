/*
 * Starts the mediation service and, a second later, subscribes to the units' events and begins
 * loading. From then on the events keep the interstitial and rewarded units going: a failed load
 * schedules the next try, and a closed ad loads its successor. The Show methods use only what is
 * already loaded and never wait for a load. App-open ads go through AppOpenManager and start
 * before the other units.
 */
#include "services/MaxAdmanager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/services/ServiceSettings.h"
#include "services/AdManager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServiceBackEnds.h"

namespace {

using Units = AdMediation::Units;
using Events = AdMediation::Events;

// Off as long as no RemoteConfigControl exists; any value other than 0 is on.
bool BannerSwitchOn() {
    return RemoteConfigControl::instance && RemoteConfigControl::instance->banner != 0;
}

}  // namespace

// Two to the power of the failures: 1 gives 2 seconds, 3 gives 8, and 6 or more give 64.
float MaxAdmanager::RetryDelay(int aFailures) {
    constexpr int longestStep = 6;  // 64 seconds
    return std::exp2(static_cast<float>(std::clamp(aFailures, 0, longestStep)));
}

void MaxAdmanager::OnStart() {
    const Handle<MaxAdmanager> self = this;
    AdService().Initialize(ServiceSettings::Current().adKey, [self] {
        if (self) self->OnSDKInitDone();
    });
}

void MaxAdmanager::OnSDKInitDone() {
    Log::Info("Ad mediation started");
    const Handle<MaxAdmanager> self = this;
    // Subscribed before the first show, so that the Hidden event, which loads the next ad, is not
    // missed.
    AdService().Subscribe(Units::AppOpen, [self](Events anEvent, const AdMediation::AdInfo& anInfo) {
        if (self) self->OnAppOpenDismissedEvent(anEvent, anInfo);
    });
    // True when an ad was shown here, which keeps ShowOpenAds from showing another.
    isShowFirst = AppOpenManager::Instance().ShowAdIfReady();
    CallAfter(1.0f, "InitAdUnits", [this] { InitAdUnits(); });
}

void MaxAdmanager::InitAdUnits() {
    AdMediation& ads = AdService();
    const ServiceSettings& settings = ServiceSettings::Current();
    const Handle<MaxAdmanager> self = this;
    // Wraps a member function in a callback that does nothing once this object is gone.
    const auto forward = [self](void (MaxAdmanager::*aHandler)(Events, const AdMediation::AdInfo&)) {
        return [self, aHandler](Events anEvent, const AdMediation::AdInfo& anInfo) {
            if (self) ((*self).*aHandler)(anEvent, anInfo);
        };
    };

    ads.Subscribe(Units::Interstitial, forward(&MaxAdmanager::OnInterstitialEvent));
    LoadInterstitial();

    // Decided once, here. With the switch off no banner is created, so isBannerLoaded stays false
    // and ShowBanner does nothing, even if the switch comes on later.
    if (BannerSwitchOn()) {
        ads.Subscribe(Units::Banner, forward(&MaxAdmanager::OnBannerEvent));
        ads.CreateBanner(settings.bannerUnit, AdMediation::BannerPositions::BottomCenter);
        ads.SetBannerParameter("adaptive_banner", "true");
    }

    ads.Subscribe(Units::Rewarded, forward(&MaxAdmanager::OnRewardedEvent));
    LoadRewardedAd();
}

void MaxAdmanager::LoadInterstitial() {
    AdService().Load(Units::Interstitial, ServiceSettings::Current().interstitialUnit);
}

void MaxAdmanager::LoadRewardedAd() {
    AdService().Load(Units::Rewarded, ServiceSettings::Current().rewardedUnit);
}

void MaxAdmanager::OnInterstitialEvent(Events anEvent, const AdMediation::AdInfo& anInfo) {
    switch (anEvent) {
        case Events::Loaded: retryAttempt = 0; break;
        case Events::LoadFailed:
            // Counted before the delay is worked out, so the first failure waits 2 seconds, not 1.
            ++retryAttempt;
            CallAfter(RetryDelay(retryAttempt), "LoadInterstitial", [this] { LoadInterstitial(); });
            break;
        case Events::Hidden:
        // Either way that ad is finished with, so the next load starts at once and the failure
        // count stays as it is.
        case Events::DisplayFailed: LoadInterstitial(); break;
        case Events::RevenuePaid: ForwardRevenue(anInfo); break;
        default: break;
    }
}

void MaxAdmanager::OnRewardedEvent(Events anEvent, const AdMediation::AdInfo& anInfo) {
    switch (anEvent) {
        case Events::Loaded: retryAttemptReward = 0; break;
        case Events::LoadFailed:
            // A count of its own, so that failing interstitials do not lengthen the wait for a
            // rewarded ad.
            ++retryAttemptReward;
            CallAfter(RetryDelay(retryAttemptReward), "LoadRewardedAd", [this] { LoadRewardedAd(); });
            break;
        case Events::Hidden:
        case Events::DisplayFailed: LoadRewardedAd(); break;
        case Events::RevenuePaid: ForwardRevenue(anInfo); break;
        case Events::RewardReceived:
            // Cleared before the call, so that a callback that shows the next ad keeps the new one.
            if (_OnRewardDone) {
                const auto done = std::move(_OnRewardDone);
                // A moved-from std::function is left in an unspecified state, so it is emptied
                // explicitly; the test above and HasRewardCallback depend on that.
                _OnRewardDone = nullptr;
                done();
            }
            break;
        default: break;
    }
}

void MaxAdmanager::OnBannerEvent(Events anEvent, const AdMediation::AdInfo& anInfo) {
    if (anEvent == Events::RevenuePaid) ForwardRevenue(anInfo);
    if (anEvent != Events::Loaded) return;
    // Set before the call, because ShowBanner does nothing without it.
    isBannerLoaded = true;
    if (autoShowBanner) ShowBanner();
}

// Only a closed ad is followed by a load here. A failed load is not retried on a timer; the next
// ShowAdIfReady that finds no ad starts another.
void MaxAdmanager::OnAppOpenDismissedEvent(Events anEvent, const AdMediation::AdInfo&) {
    if (anEvent == Events::Hidden)
        AdService().Load(Units::AppOpen, AppOpenManager::Instance().AppOpenAdUnitId);
}

void MaxAdmanager::ForwardRevenue(const AdMediation::AdInfo& anInfo) {
    if (AdManager::instance) {
        AdManager::instance->SendAdRevenue(anInfo.revenue, anInfo.unitId, anInfo.networkPlacement,
                                           anInfo.networkName);
    }
}

void MaxAdmanager::ShowInterstitial() {
    if (AdService().IsReady(Units::Interstitial)) AdService().Show(Units::Interstitial);
}

void MaxAdmanager::ShowRewardedAd(std::function<void()> anOnDone) {
    // Returns before storing, so a call that finds no ad leaves _OnRewardDone as it was.
    if (!AdService().IsReady(Units::Rewarded)) return;
    _OnRewardDone = std::move(anOnDone);
    AdService().Show(Units::Rewarded);
}

void MaxAdmanager::ShowBanner() {
    if (BannerSwitchOn() && isBannerLoaded) AdService().ShowBanner();
}

void MaxAdmanager::HideBanner() {
    // The switch is not asked, so a banner on screen can still be hidden after the switch has gone
    // off.
    if (isBannerLoaded) AdService().HideBanner();
}

void MaxAdmanager::ShowOpenAds() {
    if (!isShowFirst) AppOpenManager::Instance().ShowAdIfReady();
}

void MaxAdmanager::OnBackgroundChanged(bool anInBackground) {
    // A return before the service has started asks for nothing; OnSDKInitDone makes the first
    // attempt itself.
    if (anInBackground || !AdService().IsInitialized() || !AdManager::instance) return;
    AdManager::instance->ShowOpenAds();
}

AppOpenManager& AppOpenManager::Instance() {
    static AppOpenManager instance;
    return instance;
}

// Runs at the first call of Instance, so the services settings must be in place by then; the
// identifier is fixed from there on.
AppOpenManager::AppOpenManager() : AppOpenAdUnitId(ServiceSettings::Current().appOpenUnit) {}

bool AppOpenManager::ShowAdIfReady() {
    AdMediation& ads = AdService();
    if (ads.IsReady(Units::AppOpen)) {
        ads.Show(Units::AppOpen);
        return true;
    }
    // This load serves a later call; the present one reports false without waiting.
    ads.Load(Units::AppOpen, AppOpenAdUnitId);
    return false;
}
