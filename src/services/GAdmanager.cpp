/*
 * Walks through the unit list one load at a time: a request resets the count, a failure moves it
 * on and loads again, and a success hands the ad to the waiting view. Requests are taken only
 * after the network has started. The network answers through callbacks, which first check that
 * this object still exists.
 */
#include "services/GAdmanager.h"

#include "engine/base/Log.h"
#include "engine/platform/services/NativeAdNetwork.h"
#include "engine/platform/services/ServiceSettings.h"
#include "services/NativeAdsUnit.h"
#include "services/RemoteConfigControl.h"
#include "services/ServiceBackEnds.h"

void GAdmanager::OnCreate() {
    const ServiceSettings& settings = ServiceSettings::Current();
    listNativeID = settings.nativeUnits;
    testAds = settings.nativeTestUnit;
}

void GAdmanager::OnStart() {
    const Handle<GAdmanager> self = this;
    NativeAdService().Initialize([self] {
        if (self) self->isInit = true;
    });
}

void GAdmanager::OnRequiestNativeCall(Handle<NativeAdsUnit> aUnit) {
    Log::Info("Native ads request");
    // An early request is dropped, not queued; the page gets an ad only if it asks again.
    if (!isInit) {
        Log::Error("Native ads: the network has not finished starting; no ad for this page.");
        return;
    }
    adView = aUnit;
    nativeRequestCount = 0;
    RequestNativeAd();
}

void GAdmanager::RequestNativeAd() {
    // Ends the chain: failures at counts 0, 1 and 2 bring the count to 3, and nothing more is
    // loaded.
    if (nativeRequestCount >= static_cast<int>(listNativeID.size())) return;
    // Read again at each try. While the switch is on, the count still limits the tries, but all of
    // them use the test unit.
    const bool useTestUnit = RemoteConfigControl::instance && RemoteConfigControl::instance->test_ads == 1;
    const std::string& unit =
        useTestUnit ? testAds : listNativeID[static_cast<std::size_t>(nativeRequestCount)];
    const Handle<GAdmanager> self = this;
    NativeAdService().Load(
        unit,
        [self](std::shared_ptr<NativeAd> anAd) {
            // With this object gone, no view can receive the ad, so the callback destroys it
            // itself.
            if (self)
                self->HandleNativeAdLoaded(std::move(anAd));
            else if (anAd)
                anAd->Destroy();
        },
        [self](const std::string& aMessage) {
            if (self) self->HandleNativeAdFailedToLoad(aMessage);
        });
}

void GAdmanager::HandleNativeAdFailedToLoad(const std::string& aMessage) {
    Log::Info("Native ad failed to load: {}", aMessage);
    ++nativeRequestCount;
    RequestNativeAd();
}

void GAdmanager::HandleNativeAdLoaded(std::shared_ptr<NativeAd> anAd) {
    Log::Info("Native ad loaded.");
    nativeAd = std::move(anAd);
    // A view can still be reachable after its object's destruction was requested, so both are
    // checked.
    if (adView && !adView->Object().IsDestroyRequested()) {
        Log::Info("Native ad loaded. fetch");
        adView->InitAdContent(nativeAd);
    } else {
        Log::Info("Native ad loaded. destroy");
        nativeAd->Destroy();
    }
}
