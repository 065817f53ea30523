#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Engine {

// The store review service's codes, under its values.
enum class ReviewErrorCode : int {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3,
};

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a successful request hands back; the launch needs it.
struct ReviewInfo {
    std::string token;
};

struct ReviewRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;  // present exactly when error is NoError
};

// The store's in-app review: request a flow, then launch it with the information it gave.
class ReviewFlow final {
public:
    static Task<ReviewRequest> RequestReviewFlowAsync();
    static Task<ReviewErrorCode> LaunchReviewFlowAsync(const ReviewInfo& info);
};

}  // namespace Engine
