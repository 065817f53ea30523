#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Ads {

// The game's advertisement manager over the mediation manager, pacing and the rewarded flow. This
// stand-in starts the mediation manager with the music mute hook and shows no advertisements, so
// the watched counts never change. Main thread.
class MyAdManager final {
public:
    MyAdManager() = delete;

    // Returns at once.
    static void Init();
    static bool IsInitialized();
    // The new total of rewarded advertisements watched, each time it is stored.
    static Engine::Event<int>& OnWatchedRewardedCountChanged();
    // One more level completed since the app was opened; the interstitial pacing reads it.
    static void NotifyLevelCompletedSuccess();
    static int LevelsCompletedSinceOpen();
    // Whether an interstitial was shown; this stand-in shows none.
    static Engine::Task<bool> ShowInterstitialAsync();
    // Destroys the banners of both networks and marks the banner as neither visible nor to be
    // shown; the ad-free state calls it. This stand-in shows no banner, so only the marks change.
    static void DestroyBanner();
    // Whether a banner is to be shown: true until DestroyBanner.
    static bool ShouldShowBanner();

    static void ResetForTests();
};

}  // namespace Plumwick::Ads
