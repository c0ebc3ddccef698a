#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "services/IDFA.h"

class GAdmanager;
class MaxAdmanager;
class NativeAdsUnit;

// The one place where pages ask for advertising. A request that finds no ad ready does nothing and tells
// nobody.
class AdManager final : public Behaviour {
public:
    // An interstitial, once the cooldown is over. "level_select", "race", "pause", "lose" and "win" each also
    // need their remote switch on; any other place has none. The cooldown starts again even when no ad was
    // ready.
    void ShowAdUnit(std::string_view position);
    // `actionDone` runs once, in a later frame, and only if the player earns the reward.
    void ShowRewardVideo(std::function<void()> actionDone, std::string_view position = {});
    void NativeAdsRequest(Handle<NativeAdsUnit> aUnitView);
    void ShowOpenAds();
    void ShowBanner();
    void HideBanner();

    void SendAdRevenue(double revenue, const std::string& unit, const std::string& placement,
                       const std::string& network);
    static void OnRequestDone(IDFA::Status /*stt*/) {}

    static inline Handle<AdManager> instance;

    Handle<GAdmanager> nativeAdsManager;
    Handle<MaxAdmanager> maxAdmanager;
    FIELDS(AdManager, nativeAdsManager, maxAdmanager)

    float TimeCount() const { return timeCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float timeCount = 0.0f;  // the rest of the cooldown, in real seconds
};
