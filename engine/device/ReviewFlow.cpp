/*
 * Passes review requests and launches to the current services backend and turns error codes into
 * names.
 */
#include "engine/device/ReviewFlow.h"

#include "engine/device/PlatformServices.h"
#include "engine/device/PlatformServicesBackend.h"

namespace Engine {

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
    }
    // Reached for a value outside the enumerators, such as 7 cast to the type. With no default
    // case, compilers can warn when a new code is left out above.
    return "Unknown";
}

Task<ReviewRequest> ReviewFlow::RequestReviewFlowAsync() {
    return PlatformServices::Backend().RequestReviewFlowAsync();
}

Task<ReviewErrorCode> ReviewFlow::LaunchReviewFlowAsync(const ReviewInfo& info) {
    return PlatformServices::Backend().LaunchReviewFlowAsync(info);
}

}  // namespace Engine
