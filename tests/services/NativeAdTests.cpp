/*
 * Checks how native ads are requested, retried, shown and destroyed, with a scripted network in
 * place of a real one. A request goes from the facade to the manager and on to the network, which
 * keeps the callbacks until the test calls Answer; the outcome then reaches the view or leads to a
 * load of the next unit. The last two tests use the plain services fixture, for a request made too
 * early and for the analytics event file.
 */
#include "ServicesFixture.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/ui/UiText.h"
#include "services/AdManager.h"
#include "services/Constant.h"
#include "services/GAdmanager.h"
#include "services/NativeAdsUnit.h"
#include "services/house/HouseNativeAds.h"

namespace {

class ScriptedNativeAd : public NativeAd {
public:
    // Refuses the headline alone, so a view with a title meets a failed registration.
    bool Register(Roles aRole, SceneObject&) override { return aRole != Roles::Headline; }
    void Destroy() override { ++destroyed; }
    int destroyed = 0;
};

// A network that answers each load from a list: an ad, or a failure with the message given.
class ScriptedNativeNetwork : public NativeAdNetwork {
public:
    // Posted instead of called at once, so the start finishes in a later frame and the fixture has
    // to run some.
    void Initialize(std::function<void()> anOnDone) override { MainThread::Post(anOnDone); }
    void Load(const std::string& aUnitId, OnLoaded anOnLoaded, OnFailed anOnFailed) override {
        units.push_back(aUnitId);
        pending.push_back({anOnLoaded, anOnFailed});
    }
    // Answers the oldest load first and needs one to be pending. The entry is copied and erased
    // before the callback runs, because a failure can call Load again from inside it: answering
    // "first" with null puts "second" in the list.
    void Answer(std::shared_ptr<NativeAd> anAd) {
        auto [loaded, failed] = pending.front();
        pending.erase(pending.begin());
        if (anAd)
            loaded(anAd);
        else
            failed("No fill");
    }

    std::vector<std::string> units;
    std::vector<std::pair<OnLoaded, OnFailed>> pending;
};

class NativeAdTest : public ServicesTest {
protected:
    NativeAdTest() {
        Services::nativeAds = network;
        // Written before the components are created, so the unit names are there when they start.
        folder.Write("services.json",
                     R"({"nativeUnits": ["first", "second", "third"], "nativeTestUnit": "test"})");
        remote = Switches();
        const Handle<SceneObject> object = SceneObject::Create("Ads");
        manager = object->Add<GAdmanager>();
        facade = object->Add<AdManager>();
        RunFrames(2);
    }

    // Fills in only the loaded panel and the title. The panel starts inactive, so a test can see
    // the ad switch it on.
    Handle<NativeAdsUnit> View() {
        const Handle<SceneObject> object = SceneObject::Create("NativeAd");
        const Handle<NativeAdsUnit> view = object->Add<NativeAdsUnit>();
        view->adLoaded = SceneObject::Create("Loaded", object.Get());
        view->adLoaded->SetActive(false);
        view->title = SceneObject::Create("Title", object.Get())->Add<UiText>();
        return view;
    }

    std::shared_ptr<ScriptedNativeNetwork> network = std::make_shared<ScriptedNativeNetwork>();
    Handle<RemoteConfigControl> remote;
    Handle<GAdmanager> manager;
    Handle<AdManager> facade;
};

}  // namespace

TEST_F(NativeAdTest, TheNextUnitIsTriedAfterAFailure) {
    const Handle<NativeAdsUnit> view = View();
    facade->NativeAdsRequest(view);
    network->Answer(nullptr);
    auto ad = std::make_shared<ScriptedNativeAd>();
    ad->headline = "Free horse";
    network->Answer(ad);
    // One failure moves on by one unit, and the success ends the search: "third" is never asked
    // for.
    EXPECT_EQ(network->units, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(log.Count("Native ad failed to load: No fill"), 1);
    EXPECT_TRUE(log.Has("Native ad loaded. fetch"));
    EXPECT_TRUE(view->adLoaded->IsActive());
    EXPECT_EQ(view->title->text, "Free horse");
    EXPECT_TRUE(log.Has("fail registering headline"));  // logged, and the ad still shows

    // The view gives up its ad when it is deactivated, and destroys it exactly once.
    view->Deactive();
    EXPECT_EQ(ad->destroyed, 1);
}

TEST_F(NativeAdTest, TestAdsUseTheTestUnitAtMostThreeTimes) {
    remote->test_ads = 1;
    facade->NativeAdsRequest(View());
    // Each failure asks for the unit again before Answer returns, so the next turn finds a pending
    // load. After the third, nothing is pending.
    for (int i = 0; i < 3; ++i) network->Answer(nullptr);
    EXPECT_EQ(network->units, (std::vector<std::string>{"test", "test", "test"}));
    EXPECT_TRUE(network->pending.empty());

    remote->test_ads = 2;  // only 1 chooses the test unit
    facade->NativeAdsRequest(View());
    EXPECT_EQ(network->units.back(), "first");
}

TEST_F(NativeAdTest, AnAdForAClosedPageIsDestroyedUnseen) {
    const Handle<NativeAdsUnit> view = View();
    facade->NativeAdsRequest(view);
    view->Deactive();  // the page closed; its view had no ad
    RunFrames(1);
    auto ad = std::make_shared<ScriptedNativeAd>();
    // The load was still under way when the view was deactivated. No view takes the ad now, so the
    // receiving side has to destroy it.
    network->Answer(ad);
    EXPECT_EQ(ad->destroyed, 1);
    EXPECT_TRUE(log.Has("Native ad loaded. destroy"));
}

TEST_F(ServicesTest, ANativeRequestBeforeTheNetworkStartedIsDropped) {
    Services::nativeAds = std::make_shared<HouseNativeAds>(true);
    const Handle<GAdmanager> manager = Place<GAdmanager>("Ads");
    // No frame is run after the manager is placed, so its network cannot have reported back yet.
    // The request is dropped with a log line, even with a null view.
    manager->OnRequiestNativeCall(nullptr);
    EXPECT_TRUE(log.Has("not finished starting"));
    EXPECT_FALSE(manager->IsInit());
}

TEST_F(ServicesTest, AnalyticsEventsGoToTheEventFileInTheDataFolder) {
    Marloft::Constant::LogAnalyticsEvent("Click_Race");
    Marloft::Constant::LogAnalyticsEvent("LevelComplete_12");
    std::string text;
    ASSERT_FALSE(PlayerFiles::Read(folder.Path() / "events.jsonl", text));
    // The closing brace and line break in the pattern show that the event name ends its record and
    // that each record has its own line.
    EXPECT_NE(text.find("\"event\":\"Click_Race\"}\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"event\":\"LevelComplete_12\"}\n"), std::string::npos) << text;
}
