/*
 * Fetches the review information at start and spends it on the first launch; a later launch
 * fetches afresh. Only a fetch made while the player waits opens the store page when it fails, so
 * a failure of the early one goes unnoticed.
 */
#include "services/AndroidInAppReview.h"

#include "engine/platform/services/StoreReview.h"
#include "services/ServiceBackEnds.h"

void AndroidInAppReview::OnStart() {
    instance = this;
    _initSequence = StartRoutine(InitReview(false), "InitReview");
}

void AndroidInAppReview::RateAndReview() {
    StartRoutine(LaunchReview(), "LaunchReview");
}

void AndroidInAppReview::DirectlyOpen() {
    ReviewService().OpenStorePage();
}

Routine AndroidInAppReview::InitReview(bool force) {
    const auto request = ReviewService().RequestReviewFlow();
    while (!request->done) co_await NextFrame();
    if (request->error == StoreReview::Errors::None) {
        _playReviewInfo = request->reviewInfo;
    } else if (force) {
        DirectlyOpen();
    }
}

Routine AndroidInAppReview::LaunchReview() {
    if (!_playReviewInfo) {
        // The early fetch may still be running. It is stopped, so that the forced one alone fills
        // _playReviewInfo.
        if (_initSequence != RoutineId::None) StopRoutine(_initSequence);
        co_await InitReview(true);
        // A forced fetch that failed has already opened the store page, so nothing is left to
        // launch.
        if (!_playReviewInfo) co_return;
    }
    const auto launch = ReviewService().LaunchReviewFlow(*_playReviewInfo);
    while (!launch->done) co_await NextFrame();
    _playReviewInfo.reset();
    if (launch->error != StoreReview::Errors::None) DirectlyOpen();
}
