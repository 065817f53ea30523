#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Plumwick::Ads {

// What a return to the foreground does with an app-open advertisement, first rule that applies.
enum class AppOpenReturnDecision {
    NotInitialized,
    Disabled,       // master switch off, or returns switched off
    NotForeground,  // the app went to the background
    WatchingAds,
    SafeExit,  // consumes the flag
    ReturnedTooFast,
    InCooldown,
    Show,
};

// What the return rule looks at, at one moment; seconds of real time since start-up.
struct AppOpenReturnInputs final {
    bool initialized = true;
    bool shouldShowAppOpenAd = true;
    std::optional<bool> shouldShowOnResume;
    bool foreground = true;
    bool watchingAds = false;
    bool safeExit = false;
    double now = 0.0;
    double lastExitTime = 0.0;
    double lastAdShownTime = 0.0;
    std::optional<int> safeExitIntervalSeconds;
    std::optional<int> onResumeShowIntervalSeconds;
};

AppOpenReturnDecision DecideOnReturn(const AppOpenReturnInputs& inputs);

// App-open advertisements of the fallback network on start-up and on return to the foreground, with
// their own pacing. The game never calls Init, so only the two flags that would hold one back are
// used: another advertisement on screen, and a safe exit (the game itself sent the player out).
// A scene component with a static interface, created by Init. Main thread.
class AppOpenAdManager final : public Engine::Component {
public:
    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using LogEventAction = std::function<void(const std::string&)>;

    static constexpr const char* OBJECT_NAME = "AppOpenAdManager";
    static constexpr const char* SHOW_ONSTART_EVENT_NAME = "c_ad_openads_onstart_total";
    static constexpr const char* SHOW_ONRESUME_EVENT_NAME = "c_ad_openads_onresume_total";
    static constexpr const char* AD_IMPRESSION_EVENT_NAME = "c_ad_openads_impression_total";
    static constexpr const char* AD_CLICK_EVENT_NAME = "c_ad_openads_click_total";
    static constexpr const char* LAST_SHOWN_DATE_KEY = "com.kerbo.appOpenAd.lastShownDate";
    // A loaded advertisement is shown only this long after its load.
    static constexpr int AD_LIFETIME_HOURS = 4;

    // Every getter may be empty (see each one's default); starts the first load, after which the
    // start-up advertisement is tried. Blocked by the device's ad gate; a second call logs an error.
    static void Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                     BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                     IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                     LogEventAction logFirebaseEventAction);
    static bool IsInitialized();
    // The test unit when the settings have the fallback network's test mode on.
    static std::string AppOpenAdUnitId();

    static bool IsWatchingAds();
    static void SetWatchingAdsStatus(bool status);

    // The next return to the foreground shows no app-open advertisement; a delay above 0 clears
    // the flag again after that many seconds of real time.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    // Stops a pending auto-reset and logs the new value.
    static void SetIsSafeExit(bool value);

    // Tests only: not initialised, the component and any held advertisement gone, flags cleared.
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static bool ShouldShowAppOpenAd();
    static bool CanShowAd();
    static void LoadAd(std::function<void()> onAdLoaded);
    static void DestroyAd();
    static void ShowAd(std::function<void(bool shown)> callback);
    static void TryShowOnStart();
    static void OnAppStateChanged(bool foreground);
};

}  // namespace Plumwick::Ads
