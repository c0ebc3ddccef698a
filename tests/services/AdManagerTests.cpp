/*
 * Drives the ad facade and the mediation wrapper against scripted ads and checks when an ad is
 * shown, paid for or loaded again. The tests set the remote switches and the ready flags, call the
 * facade or raise an event as the ad service would, and compare the counters kept by ScriptedAds.
 * Those counters run on through a test and include the loads made at set-up. Time matters
 * throughout: cooldowns and retries move only while RunFrames() or RunSeconds() runs.
 */
#include "ServicesFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "services/AdManager.h"
#include "services/GAdmanager.h"
#include "services/MaxAdmanager.h"
#include "services/NativeAdsUnit.h"

namespace {

using Units = AdMediation::Units;
using Events = AdMediation::Events;

// The facade and the mediation wrapper on one object, over scripted ads whose units have all loaded.
class AdFacadeTest : public ServicesTest {
protected:
    // The settings file, the scripted service and the switches come before the components, which
    // pick them up as they start during the frames below.
    AdFacadeTest() {
        folder.Write("services.json", R"({"adKey": "key-from-settings", "interstitialUnit": "inter-unit",
                                          "rewardedUnit": "reward-unit"})");
        Services::ads = ads;
        remote = Switches();
        const Handle<SceneObject> object = SceneObject::Create("Ads");
        mediation = object->Add<MaxAdmanager>();
        facade = object->Add<AdManager>();
        RunFrames(3);      // started, initialised
        RunSeconds(1.1f);  // the units are set up
        // The app-open ad is not ready during start-up and stays so here; a test that wants one
        // sets the flag itself.
        ads->ready = {{Units::Interstitial, true}, {Units::Rewarded, true}, {Units::AppOpen, false}};
    }

    int Interstitials() { return ads->shows[Units::Interstitial]; }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Handle<RemoteConfigControl> remote;
    Handle<MaxAdmanager> mediation;
    Handle<AdManager> facade;
};

}  // namespace

TEST_F(AdFacadeTest, PlacementsPassOnlyWithTheirSwitchOnAndTheCooldownOver) {
    // A passed placement blocks the next for 10 s, so each row ends with a wait of 10.1 s to let
    // the following one start free.
    remote->ads_time = 10;
    const struct {
        const char* position;
        // A pointer to the member, so a row can name the switch that the loop sets and clears
        // again.
        int RemoteConfigControl::*remoteSwitch;
        int value;
        bool shown;
    } cases[] = {
        {"level_select", &RemoteConfigControl::inter_levelselect, 0, false},
        {"level_select", &RemoteConfigControl::inter_levelselect, 1, true},
        {"race", &RemoteConfigControl::inter_race, -1, true},  // only 0 blocks
        {"pause", &RemoteConfigControl::inter_pause, 0, false},
        {"lose", &RemoteConfigControl::inter_lose, 3, true},
        {"win", &RemoteConfigControl::inter_win, 0, false},
        {"shop", &RemoteConfigControl::inter_win, 0, true},  // no switch of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        (*remote).*c.remoteSwitch = c.value;
        // Made ready for every row, so that the switch alone decides whether an ad appears.
        ads->ready[Units::Interstitial] = true;
        // The counter is never reset, so the row looks at the difference.
        const int before = Interstitials();
        facade->ShowAdUnit(c.position);
        EXPECT_EQ(Interstitials() - before, c.shown ? 1 : 0);
        // A blocked placement starts no cooldown; a passed one does.
        EXPECT_NEAR(facade->TimeCount(), c.shown ? 10.0f : 0.0f, 0.001f);
        RunSeconds(10.1f);
        (*remote).*c.remoteSwitch = 0;
    }
}

TEST_F(AdFacadeTest, TheCooldownStartsEvenWithoutAnAdAndRunsInRealTime) {
    remote->ads_time = 5;
    ads->ready[Units::Interstitial] = false;
    facade->ShowAdUnit("shop");
    // No ad was ready and none was shown, yet the full 5 s are running.
    EXPECT_FLOAT_EQ(facade->TimeCount(), 5.0f);

    ads->ready[Units::Interstitial] = true;
    // With the time scale at 0 the cooldown must still run: after 4.5 s about 0.5 s is left, which
    // blocks the next call, and 0.6 s more ends it.
    Time::SetScale(0.0f);  // the pause page
    RunSeconds(4.5f);
    facade->ShowAdUnit("shop");
    EXPECT_EQ(Interstitials(), 0);

    // The app-open ad waits for the cooldown too, and does not restart it.
    const float left = facade->TimeCount();
    facade->ShowOpenAds();
    EXPECT_EQ(ads->loads[Units::AppOpen], 1);  // the one try when the service started
    EXPECT_FLOAT_EQ(facade->TimeCount(), left);

    RunSeconds(0.6f);
    facade->ShowAdUnit("shop");
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(AdFacadeTest, NoCooldownWhenTheRemoteTimeIsZeroOrLess) {
    for (const int seconds : {0, -3}) {
        remote->ads_time = seconds;
        ads->ready[Units::Interstitial] = true;
        facade->ShowAdUnit("shop");
        ads->ready[Units::Interstitial] = true;
        // The second call follows with no time between. Two shows for each of the two values make
        // the 4 expected below.
        facade->ShowAdUnit("shop");
    }
    EXPECT_EQ(Interstitials(), 4);
}

TEST_F(AdFacadeTest, RewardsAreNeitherGatedNorPaidWithoutTheirEvent) {
    remote->ads_time = 60;
    // This placement has no switch, so it passes and starts a cooldown of 60 s; the rewarded ad
    // below must be shown in spite of it.
    facade->ShowAdUnit("shop");  // cooldown on, every switch off
    int paid = 0;
    facade->ShowRewardVideo([&] { ++paid; });
    EXPECT_EQ(ads->shows[Units::Rewarded], 1);

    // Closed before the end: nothing paid, and the callback waits for a reward that never comes.
    ads->Raise(Units::Rewarded, Events::Hidden);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(mediation->HasRewardCallback());

    int replaced = 0;
    ads->ready[Units::Rewarded] = true;
    // The new callback takes the place of the one still waiting, so the reward pays the second and
    // never the first.
    facade->ShowRewardVideo([&] { ++replaced; });
    ads->Raise(Units::Rewarded, Events::RewardReceived);
    // A repeated event pays nothing, because the callback is used up by the first.
    ads->Raise(Units::Rewarded, Events::RewardReceived);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(replaced, 1);

    // No ad ready: the callback is not even kept.
    facade->ShowRewardVideo([&] { ++paid; });
    // The flag was not set again after the last show, so the request above found no ad and this
    // event has no callback to pay.
    ads->Raise(Units::Rewarded, Events::RewardReceived);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(mediation->HasRewardCallback());
}

TEST_F(AdFacadeTest, ASecondFacadeRemovesItselfAndTheFirstKeepsItsCooldown) {
    remote->ads_time = 30;
    facade->ShowAdUnit("shop");
    const Handle<AdManager> second = SceneObject::Create("Later")->Add<AdManager>();
    RunFrames(2);
    // The handle turns false once its object is gone, which the two frames allow for.
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::instance, facade);
    // Only a few frames of the 30 s have passed; a second facade that reset the shared state would
    // show up here.
    EXPECT_GT(facade->TimeCount(), 29.0f);
}

// The delay is two to the power of the failures, with the power held at 6: 3 failures give 8 s, 6
// give 64 s, and 40 still give 64 s.
TEST(AdMediationRetry, TheDelayDoublesUpTo64Seconds) {
    const struct {
        int failures;
        float seconds;
    } cases[] = {{1, 2}, {2, 4}, {3, 8}, {5, 32}, {6, 64}, {40, 64}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MaxAdmanager::RetryDelay(c.failures), c.seconds) << c.failures;
}

TEST_F(AdFacadeTest, FailedLoadsAreRetriedLaterAndASuccessResetsTheDelay) {
    // A reference to the live list, so loads.size() grows as new loads are made. The one entry at
    // the start is the load from set-up.
    const std::vector<float>& loads = ads->loadTimes[Units::Interstitial];
    ASSERT_EQ(loads.size(), 1u);
    for (const float expected : {2.0f, 4.0f, 8.0f}) {
        const float failedAt = Time::Now();
        ads->Raise(Units::Interstitial, Events::LoadFailed);
        // Stops 0.1 s before the retry is due and then passes it by 0.1 s. For a delay of 4 s the
        // load must be missing at 3.9 s and there at 4.1 s.
        RunSeconds(expected - 0.1f);
        const std::size_t before = loads.size();
        RunSeconds(0.2f);
        ASSERT_EQ(loads.size(), before + 1);
        EXPECT_NEAR(loads.back() - failedAt, expected, 0.05f);
    }
    EXPECT_EQ(mediation->RetryAttempt(), 3);
    ads->Raise(Units::Interstitial, Events::Loaded);
    EXPECT_EQ(mediation->RetryAttempt(), 0);
    ads->Raise(Units::Interstitial, Events::LoadFailed);
    EXPECT_EQ(mediation->RetryAttempt(), 1);

    // A closed or failed show loads again at once; rewarded counts on its own.
    const std::size_t before = loads.size();
    // No time runs between the events and the count, so neither a delayed load nor the retry still
    // pending from above can be among the two.
    ads->Raise(Units::Interstitial, Events::Hidden);
    ads->Raise(Units::Interstitial, Events::DisplayFailed);
    EXPECT_EQ(loads.size(), before + 2);
    ads->Raise(Units::Rewarded, Events::LoadFailed);
    EXPECT_EQ(mediation->RetryAttemptReward(), 1);
}

TEST_F(AdFacadeTest, TheKeyAndTheUnitsComeFromTheSettingsAndNeverReachTheLog) {
    EXPECT_EQ(ads->key, "key-from-settings");
    EXPECT_EQ(ads->unitIds[Units::Interstitial], "inter-unit");
    EXPECT_EQ(ads->unitIds[Units::Rewarded], "reward-unit");
    // The settings written by the fixture name no app-open unit, so its id stays empty.
    EXPECT_EQ(ads->unitIds[Units::AppOpen], "");
    // Both unit ids end in this text, so one search covers the two.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("-unit"), std::string::npos) << line;
}

TEST_F(AdFacadeTest, NoBannerForTheRunWhenItsSwitchWasOffAtSetUp) {
    EXPECT_EQ(ads->bannersCreated, 0);
    // Switching the banner on after set-up comes too late: neither the loaded event nor the direct
    // call may show one.
    remote->banner = 1;
    ads->Raise(Units::Banner, Events::Loaded);
    facade->ShowBanner();
    EXPECT_EQ(ads->bannerShows, 0);
}

TEST_F(AdFacadeTest, ComingBackAsksForTheAppOpenAdUntilOneWasShownAtStart) {
    ads->ready[Units::AppOpen] = true;
    // True stands for going to the background and false for coming back; the ad belongs to the
    // return.
    Scene::AnnounceBackground(true);
    EXPECT_EQ(ads->shows[Units::AppOpen], 0);
    Scene::AnnounceBackground(false);
    EXPECT_EQ(ads->shows[Units::AppOpen], 1);
}

// Uses the plain fixture because the ad has to be ready before the first frame, and AdFacadeTest
// has run its start-up by the time a test body begins.
TEST_F(ServicesTest, AnAppOpenAdShownAtStartBlocksTheRestOfTheRun) {
    const auto ads = std::make_shared<ScriptedAds>();
    Services::ads = ads;
    Switches();
    const Handle<SceneObject> object = SceneObject::Create("Ads");
    object->Add<MaxAdmanager>();
    object->Add<AdManager>();
    ads->ready[Units::AppOpen] = true;
    RunFrames(2);
    EXPECT_EQ(ads->shows[Units::AppOpen], 1);
    // Ready again, so a missing ad on return cannot be put down to an empty slot; the count must
    // stay at 1.
    ads->ready[Units::AppOpen] = true;
    Scene::AnnounceBackground(true);
    Scene::AnnounceBackground(false);
    EXPECT_EQ(ads->shows[Units::AppOpen], 1);
}
