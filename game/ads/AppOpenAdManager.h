#pragma once

namespace Plumwick::Ads {

// App-open advertisements on return to the foreground. Main thread.
class AppOpenAdManager final {
public:
    AppOpenAdManager() = delete;

    // The next return to the foreground shows no app-open advertisement; a delay above 0 clears
    // the flag again after that many seconds of real time.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();

    static void ResetForTests();
};

}  // namespace Plumwick::Ads
