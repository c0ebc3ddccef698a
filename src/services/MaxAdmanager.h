#pragma once

#include <functional>

#include "engine/platform/services/AdMediation.h"
#include "engine/scene/Behaviour.h"

// Keeps the ad-mediation service's interstitial and rewarded units loaded, retrying a failed load after 2, 4,
// 8 ... up to 64 seconds, holds the banner and asks for the app-open ad whenever the game comes back from the
// background. Every paid impression is reported to AdManager. The key and the unit identifiers come from the
// services settings.
class MaxAdmanager final : public Behaviour {
public:
    void ShowInterstitial();
    // `anOnDone` is kept only when an ad is ready, and runs when the reward is earned.
    void ShowRewardedAd(std::function<void()> anOnDone);
    void ShowBanner();
    void HideBanner();
    void ShowOpenAds();

    // The delay before the next try after that many failed loads in a row.
    static float RetryDelay(int aFailures);

    bool autoShowBanner = true;
    FIELDS(MaxAdmanager, autoShowBanner)

    int RetryAttempt() const { return retryAttempt; }
    int RetryAttemptReward() const { return retryAttemptReward; }
    bool IsBannerLoaded() const { return isBannerLoaded; }
    bool HasRewardCallback() const { return static_cast<bool>(_OnRewardDone); }

private:
    void OnStart() override;
    void OnBackgroundChanged(bool anInBackground) override;
    void OnSDKInitDone();
    void InitAdUnits();
    void OnInterstitialEvent(AdMediation::Events anEvent, const AdMediation::AdInfo& anInfo);
    void OnRewardedEvent(AdMediation::Events anEvent, const AdMediation::AdInfo& anInfo);
    void OnBannerEvent(AdMediation::Events anEvent, const AdMediation::AdInfo& anInfo);
    void OnAppOpenDismissedEvent(AdMediation::Events anEvent, const AdMediation::AdInfo& anInfo);
    void LoadInterstitial();
    void LoadRewardedAd();
    static void ForwardRevenue(const AdMediation::AdInfo& anInfo);

    std::function<void()> _OnRewardDone;
    int retryAttempt = 0;
    int retryAttemptReward = 0;
    bool isShowFirst = false;
    bool isBannerLoaded = false;
};

// Shows the app-open ad when one is ready, and otherwise starts loading one.
class AppOpenManager {
public:
    static AppOpenManager& Instance();

    bool ShowAdIfReady();

    const std::string AppOpenAdUnitId;

private:
    AppOpenManager();
};
