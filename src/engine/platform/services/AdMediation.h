#pragma once

#include <functional>
#include <string>

// An ad-mediation service with four kinds of unit. Nothing is answered inside a call: every outcome comes
// later, on the main thread, as an event.
class AdMediation {
public:
    enum class Units { Interstitial, Rewarded, Banner, AppOpen };
    enum class Events {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RevenuePaid,
        RewardReceived,
        Expanded,
        Collapsed
    };
    enum class BannerPositions { TopCenter, BottomCenter };

    struct AdInfo {
        double revenue = 0.0;  // US dollars
        std::string unitId;
        std::string networkName;
        std::string networkPlacement;
    };
    using Listener = std::function<void(Events, const AdInfo&)>;

    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& aKey, std::function<void()> anOnDone) = 0;
    virtual bool IsInitialized() const = 0;
    // One listener for each kind of unit; a second one replaces the first.
    virtual void Subscribe(Units aUnit, Listener aListener) = 0;

    // The full-screen units. Showing one uses it up, so it has to be loaded again.
    virtual void Load(Units aUnit, const std::string& aUnitId) = 0;
    virtual bool IsReady(Units aUnit) const = 0;
    virtual void Show(Units aUnit) = 0;

    // A created banner loads by itself.
    virtual void CreateBanner(const std::string& aUnitId, BannerPositions aPosition) = 0;
    virtual void SetBannerParameter(const std::string& aName, const std::string& aValue) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};
