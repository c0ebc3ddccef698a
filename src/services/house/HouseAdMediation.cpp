/*
 * Plays the part of an ad network with the game's own cards. `Load` marks a unit ready, `Show`
 * uses that up and opens a card, and the card's callbacks turn into the reward and hidden events.
 * The outcomes go through `Raise`, which posts them to the main thread, so a caller gets no event
 * before its own call returns. `Initialize` has to complete before a load can succeed.
 */
#include "services/house/HouseAdMediation.h"

#include "engine/platform/MainThread.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/scene/SceneObject.h"
#include "services/house/HouseAdCard.h"

namespace {

constexpr const char* networkName = "house";

// The values of `Units` index `ready`, so they must stay within 0 to 3 unless that array grows.
std::size_t Index(AdMediation::Units aUnit) {
    return static_cast<std::size_t>(aUnit);
}

}  // namespace

HouseAdMediation::HouseAdMediation(const ServiceSettings& aSettings)
    : bannerFill(aSettings.bannerFill), appOpenFill(aSettings.appOpenFill) {}

HouseAdMediation::~HouseAdMediation() = default;

void HouseAdMediation::Initialize(const std::string&, std::function<void()> anOnDone) {
    MainThread::Post([this, anOnDone] {
        initialized = true;
        if (anOnDone) anOnDone();
    });
}

void HouseAdMediation::Subscribe(Units aUnit, Listener aListener) {
    listeners[aUnit] = std::move(aListener);
}

bool HouseAdMediation::Fills(Units aUnit) const {
    switch (aUnit) {
        case Units::Interstitial:
        case Units::Rewarded: return true;
        case Units::Banner: return bannerFill;
        case Units::AppOpen: return appOpenFill;
    }
    return false;
}

void HouseAdMediation::Raise(Units aUnit, Events anEvent, const std::string& aUnitId) {
    MainThread::Post([this, aUnit, anEvent, aUnitId] {
        // The listener is looked up on delivery, so one subscribed after the event was raised
        // still receives it.
        const auto listener = listeners.find(aUnit);
        if (listener == listeners.end() || !listener->second) return;
        listener->second(anEvent, AdInfo{0.0, aUnitId, networkName, "house"});
    });
}

void HouseAdMediation::Load(Units aUnit, const std::string& aUnitId) {
    unitIds[aUnit] = aUnitId;
    if (!initialized || !Fills(aUnit)) {
        Raise(aUnit, Events::LoadFailed, aUnitId);
        return;
    }
    ready[Index(aUnit)] = true;
    Raise(aUnit, Events::Loaded, aUnitId);
}

bool HouseAdMediation::IsReady(Units aUnit) const {
    // One card at a time: while one is up, no unit is ready, even if it has been loaded.
    return ready[Index(aUnit)] && !card;
}

void HouseAdMediation::Show(Units aUnit) {
    const std::string& unitId = unitIds[aUnit];
    if (!IsReady(aUnit) || aUnit == Units::Banner) {
        Raise(aUnit, Events::DisplayFailed, unitId);
        return;
    }
    // Each load pays for one showing; the unit needs another `Load` before the next.
    ready[Index(aUnit)] = false;
    const float seconds = aUnit == Units::Rewarded ? rewardedSeconds : interstitialSeconds;
    card = HouseAdCard::Open(
        aUnit == Units::Rewarded ? HouseAdCard::Kinds::Rewarded : HouseAdCard::Kinds::FullScreen, seconds,
        [this, aUnit] { OnCardWatched(aUnit); },
        [this, aUnit](bool) { Raise(aUnit, Events::Hidden, unitIds[aUnit]); });
    Raise(aUnit, Events::Displayed, unitId);
    Raise(aUnit, Events::RevenuePaid, unitId);
}

void HouseAdMediation::OnCardWatched(Units aUnit) {
    if (aUnit == Units::Rewarded) Raise(aUnit, Events::RewardReceived, unitIds[aUnit]);
}

void HouseAdMediation::CreateBanner(const std::string& aUnitId, BannerPositions) {
    unitIds[Units::Banner] = aUnitId;
    bannerCreated = true;
    Raise(Units::Banner, bannerFill ? Events::Loaded : Events::LoadFailed, aUnitId);
    if (bannerFill) Raise(Units::Banner, Events::RevenuePaid, aUnitId);
}

void HouseAdMediation::ShowBanner() {
    if (!bannerCreated || !bannerFill || banner) return;
    // No callbacks and no duration: the strip stays until `HideBanner` destroys it.
    banner = HouseAdCard::Open(HouseAdCard::Kinds::Banner, 0.0f, {}, {});
}

void HouseAdMediation::HideBanner() {
    if (banner) banner->Object().Destroy();
    banner = nullptr;
}

void HouseAdMediation::DestroyBanner() {
    HideBanner();
    // From here `ShowBanner` does nothing until `CreateBanner` is called again.
    bannerCreated = false;
}
