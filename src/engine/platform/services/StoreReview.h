#pragma once

#include <memory>
#include <string>

// The store's flow for rating the game without leaving it. Its operations finish in a later frame; the caller
// watches them.
class StoreReview {
public:
    enum class Errors { None, StoreNotFound, RequestFailed, LaunchFailed };

    struct Operation {
        bool done = false;
        Errors error = Errors::None;
        std::string reviewInfo;  // the result of a request, good for one launch
    };

    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& aReviewInfo) = 0;
    virtual void OpenStorePage() = 0;
};
