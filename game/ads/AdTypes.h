#pragma once

namespace Plumwick::Ads {

// The states and answers every part of the advertisement layer shares. They belong to the network
// router; they stand at namespace level so the adapters can use them before the router exists.
enum class InitState { NotInitialized = 0, Initializing = 1, Initialized = 2 };
enum class LoadState { NotLoaded = 0, Loading = 1, Loaded = 2 };

// What a rewarded caller receives. Only Rewarded pays out; Cancelled means an advertisement was shown
// and closed without a reward; the other four mean that none was shown.
enum class RewardedAdResult {
    NotInitialized = 0,
    NotLoaded = 1,
    Rewarded = 2,
    Cancelled = 3,
    FailedToDisplay = 4,
    FailedToLoad = 5,
};

enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// The value's name, as log lines quote a state.
const char* InitStateName(InitState state);
const char* LoadStateName(LoadState state);
const char* RewardedAdResultName(RewardedAdResult result);
const char* BannerPositionName(BannerPosition position);

// Calls a caller's completion when it gave one.
template <typename Callback, typename Value>
void AnswerIfSet(const Callback& callback, Value value) {
    if (callback) {
        callback(value);
    }
}

// Seconds before the retry after the n-th failed load in a row (n from 1): 2^min(n, maxExponent).
float RetryDelaySeconds(int failures, int maxExponent);

}  // namespace Plumwick::Ads
