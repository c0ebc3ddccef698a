/*
 * Answers a flow by posting its failure to the main thread; the task shares the operation, which
 * therefore outlives a caller that lets go of it.
 */
#include "engine/platform/services/LinkStoreReview.h"

#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"

std::shared_ptr<const StoreReview::Operation> LinkStoreReview::RequestReviewFlow() {
    const auto operation = std::make_shared<Operation>();
    MainThread::Post([operation] {
        operation->error = Errors::StoreNotFound;
        operation->done = true;
    });
    return operation;
}

void LinkStoreReview::OpenStorePage() {
    if (!storeUrl.empty()) Application::OpenUrl(storeUrl);
}
