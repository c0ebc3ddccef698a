/*
 * Checks the in-app review from the rate button to the store, and the rule for when the rate popup
 * may appear. The scripted store hands out unfinished operations and queues them; a test finishes
 * the oldest with an error of its choice and then runs frames, in which the component notices the
 * result and takes its next step. The fixture runs one frame, so each of its tests begins with the
 * start-up request pending. The last two tests do without the scripted store.
 */
#include <deque>

#include "ServicesFixture.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/StoreReview.h"
#include "engine/scene/Time.h"
#include "interface/results/ResultsPanelScript.h"
#include "services/AndroidInAppReview.h"
#include "services/PopupRate.h"

namespace {

// A store whose operations finish when the test says so, with the error it chose.
class ScriptedReview : public StoreReview {
public:
    std::shared_ptr<const Operation> RequestReviewFlow() override { return Start(requests); }
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& anInfo) override {
        launchedWith.push_back(anInfo);
        return Start(launches);
    }
    void OpenStorePage() override { ++storePages; }

    // Finishes the oldest operation of the queue given. The queue's address tells requests from
    // launches, since only a successful request yields review information. The texts are numbered
    // by success, "info1" and then "info2", so a test can see which request a launch used. The
    // done flag comes last, when the error and the information are already in place.
    void Finish(std::deque<std::shared_ptr<Operation>>& aQueue, Errors anError) {
        ASSERT_FALSE(aQueue.empty());
        aQueue.front()->error = anError;
        if (&aQueue == &requests && anError == Errors::None)
            aQueue.front()->reviewInfo = "info" + std::to_string(++infos);
        aQueue.front()->done = true;
        aQueue.pop_front();
    }

    std::deque<std::shared_ptr<Operation>> requests, launches;
    std::vector<std::string> launchedWith;
    int storePages = 0;
    int infos = 0;

private:
    // The caller and the queue share one operation: the caller can only read it, while Finish
    // changes it through the queue.
    std::shared_ptr<const Operation> Start(std::deque<std::shared_ptr<Operation>>& aQueue) {
        aQueue.push_back(std::make_shared<Operation>());
        return aQueue.back();
    }
};

class ReviewTest : public ServicesTest {
protected:
    ReviewTest() {
        Services::review = store;
        review = Place<AndroidInAppReview>("Review");
        RunFrames(1);
    }

    std::shared_ptr<ScriptedReview> store = std::make_shared<ScriptedReview>();
    Handle<AndroidInAppReview> review;
};

}  // namespace

TEST_F(ReviewTest, RateDuringTheStartUpFetchStopsItAndRunsAForcedOne) {
    ASSERT_EQ(store->requests.size(), 1u);
    review->RateAndReview();
    ASSERT_EQ(store->requests.size(), 2u);
    // This success takes "info1". The launch below carries "info2", which proves that the forced
    // request was the one used.
    store->Finish(store->requests, StoreReview::Errors::None);  // the stopped one: nobody listens
    store->Finish(store->requests, StoreReview::Errors::None);
    RunFrames(2);
    ASSERT_EQ(store->launchedWith, std::vector<std::string>{"info2"});
    store->Finish(store->launches, StoreReview::Errors::None);
    RunFrames(2);
    EXPECT_EQ(store->storePages, 0);
}

TEST_F(ReviewTest, EveryFailureFallsBackToTheStorePage) {
    // A failure of the start-up request opens nothing, because the player has not asked for a
    // review yet. After RateAndReview, a failed request and a failed launch each open the store
    // page once.
    store->Finish(store->requests, StoreReview::Errors::StoreNotFound);  // silent at start
    RunFrames(2);
    EXPECT_EQ(store->storePages, 0);

    review->RateAndReview();
    store->Finish(store->requests, StoreReview::Errors::RequestFailed);
    RunFrames(2);
    EXPECT_EQ(store->storePages, 1);
    EXPECT_TRUE(store->launchedWith.empty());

    review->RateAndReview();
    store->Finish(store->requests, StoreReview::Errors::None);
    RunFrames(2);
    store->Finish(store->launches, StoreReview::Errors::LaunchFailed);
    RunFrames(2);
    EXPECT_EQ(store->storePages, 2);
}

TEST_F(ReviewTest, ReviewInformationServesOneLaunch) {
    store->Finish(store->requests, StoreReview::Errors::None);
    RunFrames(2);
    for (int rate = 0; rate < 2; ++rate) {
        review->RateAndReview();
        RunFrames(1);
        // The first turn uses the information fetched at the start and may have no request to
        // finish. The second needs a new request, because "info1" is spent.
        if (!store->requests.empty()) store->Finish(store->requests, StoreReview::Errors::None);
        RunFrames(2);
        store->Finish(store->launches, StoreReview::Errors::None);
        RunFrames(2);
    }
    EXPECT_EQ(store->launchedWith, (std::vector<std::string>{"info1", "info2"}));
}

TEST_F(ReviewTest, ThePopupHidesItselfAfterEitherButton) {
    store->Finish(store->requests, StoreReview::Errors::None);
    RunFrames(2);
    const Handle<PopupRate> closed = Place<PopupRate>("Closed");
    closed->OnCloseClick();
    EXPECT_FALSE(closed->Object().IsActive());
    // Closing starts no review, although the information for one is ready.
    EXPECT_TRUE(store->launches.empty());

    const Handle<PopupRate> rated = Place<PopupRate>("Rated");
    rated->OnRateClick();
    EXPECT_FALSE(rated->Object().IsActive());
    RunFrames(2);
    // One launch without a further Finish: the popup's button uses the information fetched at the
    // start.
    EXPECT_EQ(store->launchedWith.size(), 1u);
}

TEST_F(ServicesTest, TheRatePopupWaitsForAnotherDayAndShowsOnce) {
    LocalDateTime today{2032, 3, 1, 12, 0, 0};  // a leap year
    Time::SetCalendar([&] { return today; });
    // The first call stores the day of the year and refuses. In a leap year 1 March is day 31 + 29
    // + 1 = 61.
    EXPECT_FALSE(ResultsPanelScript::CanShowRate());  // the first victory ever
    EXPECT_EQ(Preferences::GetInt("day"), 61);
    EXPECT_FALSE(ResultsPanelScript::CanShowRate());
    // In a common year 2 March is 31 + 28 + 2 = 61 as well. Only the day number is compared, so
    // this counts as the same day.
    today = {2033, 3, 2, 9, 0, 0};
    EXPECT_FALSE(ResultsPanelScript::CanShowRate());  // the same day of a later year
    today = {2033, 12, 31, 9, 0, 0};
    EXPECT_TRUE(ResultsPanelScript::CanShowRate());
    Preferences::SetInt("rate", 1);  // as the page does when it shows the popup
    EXPECT_FALSE(ResultsPanelScript::CanShowRate());
    // The later calls left the stored day alone: it is still that of the first victory, not 365.
    EXPECT_EQ(Preferences::GetInt("day"), 61);
}

// No store here: the rate button ends at the store address of the settings, or at nothing without one. An
// address without a scheme is refused by the opener, which keeps the browser out of the test.
TEST_F(ServicesTest, WithoutAStoreTheRateButtonOpensTheConfiguredStorePage) {
    folder.Write("services.json", R"({"storeUrl": "gristmoor-store-page"})");
    const Handle<AndroidInAppReview> review = Place<AndroidInAppReview>("Review");
    RunFrames(3);
    EXPECT_FALSE(log.Has("gristmoor-store-page"));  // the failed prefetch at start is silent
    review->RateAndReview();
    RunFrames(3);
    // The opener logs the address it refuses, so one line means that the button tried the store
    // page exactly once.
    EXPECT_EQ(log.Count("Not a URL: gristmoor-store-page"), 1);
}
