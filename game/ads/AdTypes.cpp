/*
 * Turns the layer's enum values into fixed names and works out how long to wait before a load is
 * retried. The name functions return string literals, so the caller frees nothing and may keep the
 * pointer.
 */
#include "game/ads/AdTypes.h"

#include <algorithm>

namespace Plumwick::Ads {

const char* InitStateName(InitState state) {
    switch (state) {
        case InitState::NotInitialized:
            return "NotInitialized";
        case InitState::Initializing:
            return "Initializing";
        case InitState::Initialized:
            return "Initialized";
    }
    // Reached only by a number outside the enum, such as a cast integer. The switch has no
    // default, so a compiler can warn when a new value lacks its case.
    return "NotInitialized";
}

const char* LoadStateName(LoadState state) {
    switch (state) {
        case LoadState::NotLoaded:
            return "NotLoaded";
        case LoadState::Loading:
            return "Loading";
        case LoadState::Loaded:
            return "Loaded";
    }
    return "NotLoaded";
}

const char* RewardedAdResultName(RewardedAdResult result) {
    switch (result) {
        case RewardedAdResult::NotInitialized:
            return "NotInitialized";
        case RewardedAdResult::NotLoaded:
            return "NotLoaded";
        case RewardedAdResult::Rewarded:
            return "Rewarded";
        case RewardedAdResult::Cancelled:
            return "Cancelled";
        case RewardedAdResult::FailedToDisplay:
            return "FailedToDisplay";
        case RewardedAdResult::FailedToLoad:
            return "FailedToLoad";
    }
    return "NotLoaded";
}

const char* BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopCenter:
            return "TopCenter";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Centered:
            return "Centered";
        case BannerPosition::CenterLeft:
            return "CenterLeft";
        case BannerPosition::CenterRight:
            return "CenterRight";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomCenter:
            return "BottomCenter";
        case BannerPosition::BottomRight:
            return "BottomRight";
    }
    return "BottomCenter";
}

// With maxExponent 6, 3 failures give 2^3 = 8 seconds and 9 failures are capped at 2^6 = 64. Zero
// or negative failures give 1 second.
float RetryDelaySeconds(int failures, int maxExponent) {
    // maxExponent must lie from 0 to 30: clamp needs an upper bound no lower than 0, and the
    // shifted 1 must fit a 32-bit int.
    const int exponent = std::clamp(failures, 0, maxExponent);
    return static_cast<float>(1 << exponent);
}

}  // namespace Plumwick::Ads
