#pragma once

#include "engine/platform/services/NativeAdNetwork.h"

// Native ads of the game's own: each fill is one of its tips, told as an ad. Without fill in the services
// settings every load fails, as a network with nothing to offer would.
class HouseNativeAds : public NativeAdNetwork {
public:
    explicit HouseNativeAds(bool aFill) : fill(aFill) {}

    void Initialize(std::function<void()> anOnDone) override;
    void Load(const std::string& aUnitId, OnLoaded anOnLoaded, OnFailed anOnFailed) override;

private:
    bool fill;
    int served = 0;
};
