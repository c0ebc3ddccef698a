#pragma once

#include "engine/platform/services/StoreReview.h"

// Reviews where no store is installed: every flow fails, and the store page is a link for the browser. With
// an empty link there is nothing to open.
class LinkStoreReview : public StoreReview {
public:
    explicit LinkStoreReview(std::string aStoreUrl) : storeUrl(std::move(aStoreUrl)) {}

    std::shared_ptr<const Operation> RequestReviewFlow() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string&) override {
        return RequestReviewFlow();
    }
    void OpenStorePage() override;

private:
    std::string storeUrl;
};
