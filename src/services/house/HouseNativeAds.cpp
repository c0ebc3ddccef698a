/*
 * Serves the game's tips as native ads, one per successful load and in a fixed rotation. Both
 * outcomes are posted to the main thread, so the callbacks run after `Load` has returned.
 */
#include "services/house/HouseNativeAds.h"

#include <array>

#include "engine/platform/MainThread.h"

namespace {

class HouseNativeAd final : public NativeAd {
public:
    bool Register(Roles, SceneObject&) override { return true; }
    void Destroy() override {}
};

struct Tip {
    const char* headline;
    const char* callToAction;
};

constexpr std::array tips{
    Tip{"Armour before engines: a car that lasts wins more races than a fast wreck.", "UPGRADE"},
    Tip{"Three daily challenges wait every day, each with its own prize.", "PLAY"},
    Tip{"Mines behind you, rockets ahead: mount both kinds of weapon.", "ARM UP"},
    Tip{"A team battle is won by the team, so choose your team mates well.", "RACE"},
};

}  // namespace

void HouseNativeAds::Initialize(std::function<void()> anOnDone) {
    MainThread::Post([anOnDone] {
        if (anOnDone) anOnDone();
    });
}

void HouseNativeAds::Load(const std::string&, OnLoaded anOnLoaded, OnFailed anOnFailed) {
    if (!fill) {
        MainThread::Post([anOnFailed] { anOnFailed("No fill"); });
        return;
    }
    // With four tips, the fifth fill has `served` at 4 and starts again at the first tip. Failed
    // loads return earlier and do not advance the rotation.
    const Tip& tip = tips[static_cast<std::size_t>(served++) % tips.size()];
    // Both callbacks of `Load` are called without a test, so they must be set.
    MainThread::Post([anOnLoaded, tip] {
        auto ad = std::make_shared<HouseNativeAd>();
        ad->headline = tip.headline;
        ad->callToAction = tip.callToAction;
        ad->advertiser = "Gristmoor";
        anOnLoaded(std::move(ad));
    });
}
