#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

// What the interstitial show gate looks at, at one moment.
struct InterstitialGateInputs final {
    bool adsRemoved = false;
    double now = 0.0;
    double nextAllowedTime = 0.0;
    int reachedLevel = 1;
    int startLevel = 5;
    int reopenAfterXLevels = 1;
    int watchedInterstitialCount = 0;
    bool firstShownThisRun = false;
    int levelsCompletedSinceOpen = 0;
};

// The facade's rule for one interstitial; a reached level below 1 counts as 1.
bool InterstitialGatePasses(const InterstitialGateInputs& inputs);
// The next allowed interstitial time after a rewarded payout; the block is kept within 0..600 s.
double NextAllowedAfterRewarded(double now, double nextAllowedTime, int rewardedBlockSeconds);

// The game's only entry point to advertisements: starts the router after consent, paces
// interstitials, runs rewarded advertisements and keeps the watched counts in the encrypted
// preferences. Every refusal reaches the caller as its completion value. Main thread.
class MyAdManager final {
public:
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    static constexpr const char* WATCHED_INTERSTITIAL_COUNT_KEY = "com.kerbo.watchedInterstitialCount";
    static constexpr const char* WATCHED_REWARDED_COUNT_KEY = "com.kerbo.watchedRewardedCount";
    static constexpr int MAX_REWARDED_BLOCK_SECONDS = 600;

    MyAdManager() = delete;

    // Starts asynchronously and returns at once; an exception ends it where it happened (logged).
    static void Init();
    static bool IsInitialized();

    // The event name of each rewarded advertisement that paid out.
    static Engine::Event<const std::string&>& OnRewardedWatched();
    static Engine::Event<>& InterstitialAdClosed();
    static Engine::Event<int>& OnWatchedInterstitialCountChanged();
    // The new total of rewarded advertisements watched, each time it is stored.
    static Engine::Event<int>& OnWatchedRewardedCountChanged();

    // One more level completed since the app was opened; the interstitial pacing reads it.
    static void NotifyLevelCompletedSuccess();
    static int LevelsCompletedSinceOpen();
    // `onComplete` may be empty; true when an interstitial was shown and closed.
    static void ShowInterstitial(InterstitialCallback onComplete);
    static Engine::Task<bool> ShowInterstitialAsync();
    // The show gate as the router asks it; never throws.
    static bool ShouldShowInterstitial();
    // `onComplete` may be empty; only Rewarded counts and raises OnRewardedWatched.
    static void ShowRewardedAd(RewardedCallback onComplete, std::string eventName);
    // After a rewarded payout: pushes the next interstitial back by the rewarded block.
    static void NotifyRewardedWatched();
    static double NextInterstitialAllowedTime();

    // A count that cannot be read reads as 0; a write is stored and saved before it is announced.
    static int WatchedInterstitialCount();
    static void SetWatchedInterstitialCount(int value);
    static int WatchedRewardedCount();
    static void SetWatchedRewardedCount(int value);

    static void ShowBanner();
    static void HideBanner();
    // Destroys the banners of both networks; the ad-free state calls it.
    static void DestroyBanner();
    // Whether a banner is to be shown: true until DestroyBanner.
    static bool ShouldShowBanner();
    static bool IsBannerViewVisible();
    static bool IsInterstitialAdReady();
    static bool IsRewardedAdReady();

    // Tests only: a fresh run with the counts read again.
    static void ResetForTests();
};

}  // namespace Plumwick::Ads
