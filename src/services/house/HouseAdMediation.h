#pragma once

#include <array>
#include <map>

#include "engine/platform/services/AdMediation.h"
#include "engine/scene/Handle.h"

struct ServiceSettings;
class HouseAdCard;

// Ads of the game's own, where no ad network is present. Interstitial and rewarded units always fill: showing
// one opens a full-screen card with a count-down and a close button. A rewarded card pays its reward when the
// count-down runs out, and one closed before that pays nothing. Banner and app-open units fill only when the
// services settings say so. A house ad earns nothing, so its revenue events carry 0.
class HouseAdMediation : public AdMediation {
public:
    static constexpr float interstitialSeconds = 3.0f;
    static constexpr float rewardedSeconds = 5.0f;

    explicit HouseAdMediation(const ServiceSettings& aSettings);
    ~HouseAdMediation() override;

    void Initialize(const std::string& aKey, std::function<void()> anOnDone) override;
    bool IsInitialized() const override { return initialized; }
    void Subscribe(Units aUnit, Listener aListener) override;

    void Load(Units aUnit, const std::string& aUnitId) override;
    bool IsReady(Units aUnit) const override;
    void Show(Units aUnit) override;

    void CreateBanner(const std::string& aUnitId, BannerPositions aPosition) override;
    void SetBannerParameter(const std::string&, const std::string&) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // The card on the screen, if any.
    Handle<HouseAdCard> ShownCard() const { return card; }

private:
    bool Fills(Units aUnit) const;
    // Events arrive in a later frame, as from any network.
    void Raise(Units aUnit, Events anEvent, const std::string& aUnitId);
    void OnCardWatched(Units aUnit);

    bool initialized = false;
    bool bannerFill;
    bool appOpenFill;
    std::map<Units, Listener> listeners;
    std::map<Units, std::string> unitIds;
    std::array<bool, 4> ready{};
    bool bannerCreated = false;
    Handle<HouseAdCard> card;
    Handle<HouseAdCard> banner;
};
