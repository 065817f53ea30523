/*
 * Notes each share and review request, then answers it immediately from the scripted fields. The
 * returned tasks are already completed, so a test need not wait for a frame.
 */
#include "engine/device/RecordingServicesBackend.h"

#include <utility>

namespace Engine {

void RecordingServicesBackend::Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) {
    _shares.push_back(request);
    // An empty callback is allowed; invoking an empty std::function would throw.
    if (onResult) {
        onResult(shareResult);
    }
}

Task<ReviewRequest> RecordingServicesBackend::RequestReviewFlowAsync() {
    // Counted before the error check, so after one failed request the first success gets the token
    // review-2.
    ++_reviewRequests;
    if (requestError != ReviewErrorCode::NoError) {
        return Task<ReviewRequest>::FromResult(ReviewRequest{requestError, std::nullopt});
    }
    return Task<ReviewRequest>::FromResult(
        ReviewRequest{ReviewErrorCode::NoError, ReviewInfo{"review-" + std::to_string(_reviewRequests)}});
}

Task<ReviewErrorCode> RecordingServicesBackend::LaunchReviewFlowAsync(const ReviewInfo& info) {
    _reviewLaunches.push_back(info);
    return Task<ReviewErrorCode>::FromResult(launchResult);
}

}  // namespace Engine
