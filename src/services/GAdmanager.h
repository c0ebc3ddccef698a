#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

class NativeAd;
class NativeAdsUnit;

// Asks the native-ad network for an ad for one page's view, trying up to three units in turn. A request
// replaces the one before, and an ad that arrives after its view has gone is destroyed unseen. The unit
// identifiers come from the services settings.
class GAdmanager final : public Behaviour {
public:
    void OnRequiestNativeCall(Handle<NativeAdsUnit> aUnit);

    bool IsInit() const { return isInit; }
    int NativeRequestCount() const { return nativeRequestCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void RequestNativeAd();
    void HandleNativeAdLoaded(std::shared_ptr<NativeAd> anAd);
    void HandleNativeAdFailedToLoad(const std::string& aMessage);

    std::shared_ptr<NativeAd> nativeAd;
    bool isInit = false;
    Handle<NativeAdsUnit> adView;
    int nativeRequestCount = 0;
    std::array<std::string, 3> listNativeID;
    std::string testAds;
};
