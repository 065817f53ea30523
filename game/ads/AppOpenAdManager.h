#pragma once

namespace Plumwick::Ads {

// App-open advertisements on return to the foreground. The game never starts them, so only the
// two flags that would hold one back are kept: another advertisement on screen, and a safe exit
// (the game itself sent the player out). Main thread.
class AppOpenAdManager final {
public:
    AppOpenAdManager() = delete;

    static bool IsWatchingAds();
    static void SetWatchingAdsStatus(bool status);

    // The next return to the foreground shows no app-open advertisement; a delay above 0 clears
    // the flag again after that many seconds of real time.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    // Stops a pending auto-reset and logs the new value.
    static void SetIsSafeExit(bool value);

    static void ResetForTests();
};

}  // namespace Plumwick::Ads
