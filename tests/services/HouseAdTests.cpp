/*
 * Drives the house ads from the facade's calls down to the card on the screen, and checks what
 * comes back: the reward callback, the captured picture and the record in the event file. The
 * fixture installs one mediation before it creates the two ad components, and the tests reach the
 * shown card through that same mediation. Waits are built from the constants of the card and the
 * mediation, so a changed duration moves the tests with it.
 */
#include "ServicesFixture.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/MaxAdmanager.h"
#include "services/house/HouseAdCard.h"
#include "services/house/HouseAdMediation.h"

namespace {

// The whole way from a page's reward button to its callback, over the house ads.
class HouseAdTest : public ServicesTest {
protected:
    HouseAdTest() {
        Services::ads = house;
        Switches();
        const Handle<SceneObject> object = SceneObject::Create("Ads");
        object->Add<MaxAdmanager>();
        facade = object->Add<AdManager>();
        // Start-up and the first loads need these frames and seconds; the tests ask for an ad
        // right away and expect a card at once.
        RunFrames(3);
        RunSeconds(1.2f);
    }

    // The ASSERT leaves only this helper when the button is absent, so the calling test runs on
    // after the failure.
    void Click(const Handle<HouseAdCard>& aCard) {
        SceneObject* close = aCard->Object().Find("CloseButton").Get();
        ASSERT_TRUE(close);
        close->Get<Button>()->onClick.Invoke(*close);
    }

    std::shared_ptr<HouseAdMediation> house = std::make_shared<HouseAdMediation>(ServiceSettings{});
    Handle<AdManager> facade;
};

}  // namespace

TEST_F(HouseAdTest, ARewardIsPaidOnceWhenTheCountDownRunsOut) {
    int paid = 0;
    facade->ShowRewardVideo([&] { ++paid; });
    const Handle<HouseAdCard> card = house->ShownCard();
    ASSERT_TRUE(card);
    Time::SetScale(0.0f);  // a paused game does not hold the card up
    // Stops half a second short of the reward; the next second carries the clock half a second
    // past it.
    RunSeconds(HouseAdMediation::rewardedSeconds - 0.5f);
    EXPECT_EQ(paid, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(paid, 1);
    // The handle turns false once the card is gone, and the count staying at 1 shows that closing
    // pays nothing more.
    RunSeconds(HouseAdCard::closeDelayInSeconds + 0.5f);
    EXPECT_FALSE(card);
    EXPECT_EQ(paid, 1);

    // The unit loaded again after the close, so the next reward can be earned too.
    facade->ShowRewardVideo([&] { ++paid; });
    ASSERT_TRUE(house->ShownCard());
    RunSeconds(HouseAdMediation::rewardedSeconds + 0.5f);
    EXPECT_EQ(paid, 2);
}

TEST_F(HouseAdTest, ClosingTheCardEarlyEarnsNothing) {
    int paid = 0;
    facade->ShowRewardVideo([&] { ++paid; });
    RunSeconds(2.0f);
    Click(house->ShownCard());
    // Outlasts the whole count-down, so a reward still pending after the early close would show up
    // here.
    RunSeconds(HouseAdMediation::rewardedSeconds + 2.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(house->ShownCard());
}

TEST_F(HouseAdTest, AnInterstitialCardCoversTheScreenAndRecordsItsImpression) {
    facade->ShowAdUnit("shop");
    const Handle<HouseAdCard> card = house->ShownCard();
    ASSERT_TRUE(card);
    RunFrames(2);
    const Image picture = Graphics::CaptureScreen();
    const Color32 middle = picture.At(picture.width / 2, picture.height * 3 / 4);
    EXPECT_LT(middle.r, 40);  // the dark backdrop, not the black of an empty screen
    // Pure black would pass the red check with 0 but fail this one, so the two together tell the
    // backdrop from nothing drawn.
    EXPECT_GT(middle.b, 10);
    RunSeconds(HouseAdMediation::interstitialSeconds + HouseAdCard::closeDelayInSeconds + 0.5f);
    EXPECT_FALSE(card);

    std::string events;
    // Read returns an error value, so false means the file was read.
    ASSERT_FALSE(PlayerFiles::Read(folder.Path() / "events.jsonl", events));
    EXPECT_NE(events.find("\"event\":\"ad_revenue\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"currency\":\"USD\""), std::string::npos);
}

TEST_F(HouseAdTest, BannerAndAppOpenHaveNoFillUnlessTheSettingsGiveThem) {
    EXPECT_FALSE(house->IsReady(AdMediation::Units::AppOpen));
    ServiceSettings settings;
    settings.appOpenFill = true;
    HouseAdMediation filled(settings);
    bool done = false;
    // Loading waits for this callback; the flag proves that it came within two frames.
    filled.Initialize({}, [&] { done = true; });
    RunFrames(2);
    ASSERT_TRUE(done);
    filled.Load(AdMediation::Units::AppOpen, {});
    EXPECT_TRUE(filled.IsReady(AdMediation::Units::AppOpen));
    filled.Load(AdMediation::Units::Banner, {});
    // Fill is granted per kind of unit: the app-open setting does not make a banner ready.
    EXPECT_FALSE(filled.IsReady(AdMediation::Units::Banner));
}
