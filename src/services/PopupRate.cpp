/*
 * Sends the rating button to the review flow and hides the popup. The flow runs as a routine of
 * AndroidInAppReview, so hiding the popup does not end it.
 */
#include "services/PopupRate.h"

#include "services/AndroidInAppReview.h"

void PopupRate::OnRateClick() {
    if (AndroidInAppReview::instance) AndroidInAppReview::instance->RateAndReview();
    Object().SetActive(false);
}

void PopupRate::OnCloseClick() {
    Object().SetActive(false);
}
