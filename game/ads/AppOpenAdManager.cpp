/*
 * Takes one app-open advertisement at a time through load, show and reload, and decides at
 * start-up and on a return to the foreground whether to show it. Everything is kept in one static
 * State; the component mainly feeds it pause events. Init stores the policy and starts a load
 * whose success tries the start-up show, and closing an advertisement loads the next. Two
 * generation counters make late SDK answers and old timers fall away. State belongs to the main
 * thread, so SDK answers pass through OnMainIfCurrent before touching it.
 */
#include "game/ads/AppOpenAdManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobSdk.h"

namespace Plumwick::Ads {
namespace {

// The caller's getters are kept, not their values, so each decision asks again and follows
// settings that change during play.
struct Policy {
    AppOpenAdManager::BoolGetter shouldShowAppOpenAd;
    AppOpenAdManager::BoolGetter shouldShowOnStart;
    AppOpenAdManager::BoolGetter shouldShowOnResume;
    AppOpenAdManager::IntGetter onStartShowIntervalInHours;
    AppOpenAdManager::IntGetter onResumeShowIntervalInSeconds;
    AppOpenAdManager::IntGetter safeExitIntervalInSeconds;
    AppOpenAdManager::LogEventAction logFirebaseEvent;
};

struct State {
    bool initialized = false;
    bool isSafeExit = false;
    bool isWatchingAds = false;
    // Bumped by every change of the flag, so an older auto-reset finds itself stopped.
    unsigned safeExitGeneration = 0;
    // Bumped by every load and reset, so the answers of an advertisement no longer held are dropped.
    unsigned adGeneration = 0;
    Policy policy;
    std::shared_ptr<IAdMobFullScreenAd> appOpenAd;
    Engine::DateTime expireTime;
    // Both times are seconds since start-up. The 0 counts as a showing at start-up: with a resume
    // interval of 60, a return at second 40 is still in cooldown though nothing was shown.
    double lastAdShownTime = 0.0;
    double lastExitTime = 0.0;
    std::function<void(bool)> showCallback;
    Engine::Ref<AppOpenAdManager> instance;
};

State& S() {
    // Built on first use, so the flags work before Init and without any component.
    static State state;
    return state;
}

double Now() {
    return Engine::Time::RealtimeSinceStartupAsDouble();
}

bool GateBlocks() {
    return AdBlockHelper::IsAdTypeBlocked(AdConstants::AppOpen, AdConstants::All, 0);
}

void SendEvent(const char* name) {
    if (const AppOpenAdManager::LogEventAction& log = S().policy.logFirebaseEvent) {
        log(name);
    }
}

// The SDK answers on its own threads; the answer runs on the main thread while its advertisement
// is still the one held.
void OnMainIfCurrent(unsigned generation, std::function<void()> action) {
    // The generation is compared when the action runs, not when it is posted. A DestroyAd that
    // happens while the action waits in the queue therefore still cancels it.
    auto guarded = [generation, action = std::move(action)] {
        if (generation == S().adGeneration) {
            action();
        }
    };
    if (Engine::MainThreadQueue::IsMainThread()) {
        guarded();
    } else {
        Engine::MainThreadQueue::Post(std::move(guarded));
    }
}

void AnswerShow(bool shown) {
    // The slot is emptied before the call, so a callback runs at most once and may store a new one
    // by starting another show.
    if (auto callback = std::exchange(S().showCallback, {})) {
        callback(shown);
    }
}

Engine::Task<> ClearSafeExitAfter(float seconds, unsigned generation) {
    // The delay takes whole milliseconds: 1.5 seconds becomes 1500.
    co_await Engine::Delay(static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0)));
    // Any SetIsSafeExit during the wait has raised the counter, so this timer must not clear a
    // flag that was set later.
    if (generation != S().safeExitGeneration) {
        co_return;
    }
    AppOpenAdManager::SetIsSafeExit(false);
    Engine::Log::Info("SafeExitAutoResetRoutine was called.");
}

}  // namespace

// A pure function of its inputs. The order matters: watching ads is tested before the safe exit,
// so a return during another advertisement leaves the safe-exit flag for the next return.
AppOpenReturnDecision DecideOnReturn(const AppOpenReturnInputs& in) {
    if (!in.initialized) {
        return AppOpenReturnDecision::NotInitialized;
    }
    // An empty optional does not equal false, so a missing resume getter means returns are
    // allowed.
    if (!in.shouldShowAppOpenAd || in.shouldShowOnResume == false) {
        return AppOpenReturnDecision::Disabled;
    }
    if (!in.foreground) {
        return AppOpenReturnDecision::NotForeground;
    }
    if (in.watchingAds) {
        return AppOpenReturnDecision::WatchingAds;
    }
    if (in.safeExit) {
        return AppOpenReturnDecision::SafeExit;
    }
    // With an interval of 5 and an exit at second 100, a return at 103 is too fast (3 < 5), while
    // one at 105 passes (5 < 5 is false). A missing interval skips the test.
    if (in.safeExitIntervalSeconds && in.now - in.lastExitTime < *in.safeExitIntervalSeconds) {
        return AppOpenReturnDecision::ReturnedTooFast;
    }
    if (in.onResumeShowIntervalSeconds && in.now - in.lastAdShownTime < *in.onResumeShowIntervalSeconds) {
        return AppOpenReturnDecision::InCooldown;
    }
    return AppOpenReturnDecision::Show;
}

void AppOpenAdManager::Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                            BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                            IntGetter onResumeShowIntervalInSecondsGetter,
                            IntGetter safeExitIntervalInSecondsGetter,
                            LogEventAction logFirebaseEventAction) {
    // A blocked device stays uninitialised, without a log line.
    if (GateBlocks()) {
        return;
    }
    State& state = S();
    if (state.initialized) {
        Engine::Log::Error("AppOpenAdManager --> already initialized!");
        return;
    }
    Engine::SceneObject::Create(OBJECT_NAME).AddComponent<AppOpenAdManager>();
    state.policy = Policy{std::move(shouldShowAppOpenAdGetter),
                          std::move(shouldShowOnStartGetter),
                          std::move(shouldShowOnResumeGetter),
                          std::move(onStartShowIntervalInHoursGetter),
                          std::move(onResumeShowIntervalInSecondsGetter),
                          std::move(safeExitIntervalInSecondsGetter),
                          std::move(logFirebaseEventAction)};
    // The policy must be stored before LoadAd, which asks its master switch; otherwise the empty
    // default would answer yes.
    state.initialized = true;
    LoadAd(&AppOpenAdManager::TryShowOnStart);
}

bool AppOpenAdManager::IsInitialized() {
    return S().initialized;
}

std::string AppOpenAdManager::AppOpenAdUnitId() {
    return AdManagerSettings::Current().AdMobAppOpenAdUnitId();
}

void AppOpenAdManager::Awake() {
    State& state = S();
    // The first component stays and survives scene changes; a later one removes its own scene
    // object.
    if (state.instance.Get() != nullptr) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    state.instance = Engine::Ref<AppOpenAdManager>(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void AppOpenAdManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the component in use.
    if (S().instance.Get() == this) {
        S().instance = nullptr;
    }
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (S().instance.Get() != this) {
        return;
    }
    if (paused) {
        // Stamped when the app leaves, so that DecideOnReturn can measure the absence when it
        // comes back.
        S().lastExitTime = Now();
    }
    OnAppStateChanged(!paused);
}

bool AppOpenAdManager::ShouldShowAppOpenAd() {
    const BoolGetter& getter = S().policy.shouldShowAppOpenAd;
    // Without a getter the master switch counts as on.
    return !getter || getter();
}

bool AppOpenAdManager::CanShowAd() {
    const State& state = S();
    // The lifetime is measured on the device's local clock: an advertisement loaded at 10:00 can
    // be shown until just before 14:00.
    return state.appOpenAd != nullptr && Engine::Clock::LocalNow() < state.expireTime &&
           ShouldShowAppOpenAd();
}

void AppOpenAdManager::DestroyAd() {
    State& state = S();
    // Raised even when nothing is held, because a load may still be under way and its answer must
    // be dropped too.
    ++state.adGeneration;
    if (state.appOpenAd) {
        Engine::Log::Info("Destroying app open ad.");
        state.appOpenAd->Destroy();
        state.appOpenAd.reset();
    }
}

// Replaces whatever is held. onAdLoaded runs only after a successful load that is still current;
// it may be empty.
void AppOpenAdManager::LoadAd(std::function<void()> onAdLoaded) {
    if (GateBlocks()) {
        return;
    }
    DestroyAd();
    // Comes after DestroyAd, so with the master switch off the old advertisement is gone and no
    // new one is requested.
    if (!ShouldShowAppOpenAd()) {
        return;
    }
    // Read after DestroyAd has raised the counter. An earlier value would make this load's own
    // answer look outdated.
    const unsigned generation = S().adGeneration;
    AdMobSdk().LoadAppOpenAd(AppOpenAdUnitId(), [generation, onAdLoaded = std::move(onAdLoaded)](
                                                    std::shared_ptr<IAdMobFullScreenAd> ad,
                                                    std::optional<AdMobAdError> error) {
        OnMainIfCurrent(generation, [generation, onAdLoaded, ad = std::move(ad), error = std::move(error)] {
            // A failed load leaves nothing held and does not call onAdLoaded.
            if (error || !ad) {
                Engine::Log::Error(
                    "Failed to load the ad. (reason: " + (error ? error->Message : std::string()) + ")");
                return;
            }
            Engine::Log::Info("App open ad loaded with response : " + ad->GetResponseInfo());
            State& state = S();
            state.appOpenAd = ad;
            state.expireTime = Engine::Clock::LocalNow().AddSeconds(AD_LIFETIME_HOURS * 3600.0);
            // The handlers capture the generation and not the advertisement, so they do not keep
            // it alive.
            AdMobFullScreenHandlers handlers;
            handlers.OnAdFullScreenContentOpened = [generation] {
                OnMainIfCurrent(generation, [] {
                    Engine::Log::Info("App open ad full screen content opened.");
                    // The caller hears of success when the advertisement opens, not when it
                    // closes.
                    AnswerShow(true);
                });
            };
            handlers.OnAdFullScreenContentClosed = [generation] {
                OnMainIfCurrent(generation, [] {
                    Engine::Log::Info("App open ad full screen content closed.");
                    // The resume cooldown counts from the closing, so the time spent on the
                    // advertisement is not part of it.
                    S().lastAdShownTime = Now();
                    SendEvent(AD_IMPRESSION_EVENT_NAME);
                    // Destroys the closed advertisement and fetches the next. The empty callback
                    // keeps the start-up show from being tried again.
                    LoadAd({});
                });
            };
            handlers.OnAdFullScreenContentFailed = [generation](const AdMobAdError& failure) {
                OnMainIfCurrent(generation, [message = failure.Message] {
                    Engine::Log::Error("App open ad failed to open full screen content with error : " +
                                       message);
                    AnswerShow(false);
                    LoadAd({});
                });
            };
            handlers.OnAdClicked = [generation] {
                OnMainIfCurrent(generation, [] {
                    Engine::Log::Info("App open ad was clicked.");
                    SendEvent(AD_CLICK_EVENT_NAME);
                });
            };
            handlers.OnAdImpressionRecorded = [generation] {
                OnMainIfCurrent(generation, [] { Engine::Log::Info("App open ad recorded an impression."); });
            };
            handlers.OnAdPaid = [generation](const AdMobAdValue& value) {
                OnMainIfCurrent(generation, [value] {
                    Engine::Log::Info("App open ad paid " + std::to_string(value.Value) + " " +
                                      value.CurrencyCode + ".");
                });
            };
            // Handlers go in before onAdLoaded, which may show the advertisement at once and would
            // otherwise miss its events.
            ad->SetHandlers(std::move(handlers));
            if (onAdLoaded) {
                onAdLoaded();
            }
        });
    });
}

void AppOpenAdManager::ShowAd(std::function<void(bool shown)> callback) {
    if (GateBlocks()) {
        return;
    }
    if (!CanShowAd()) {
        Engine::Log::Error("App open ad cannot be shown!");
        if (callback) {
            callback(false);
        }
        return;
    }
    Engine::Log::Info("Showing app open ad.");
    // Stored before Show, since the opened or failed event may arrive on the main thread while
    // Show is still running.
    S().showCallback = std::move(callback);
    S().appOpenAd->Show();
}

void AppOpenAdManager::TryShowOnStart() {
    const Policy& policy = S().policy;
    // Unlike the master switch, a missing start-up getter means no.
    if (!ShouldShowAppOpenAd() || !policy.shouldShowOnStart || !policy.shouldShowOnStart()) {
        return;
    }
    if (policy.onStartShowIntervalInHours) {
        const std::optional<Engine::DateTime> lastShown = Engine::Formatters::ParseDateTime(
            Engine::PlayerPrefs::GetString(LAST_SHOWN_DATE_KEY), Engine::DateTimeKind::Local);
        // A stored date that cannot be parsed counts as never shown. With an interval of 24 hours,
        // 24 * 3600 = 86400 seconds are added, so a showing at 20:00 holds the next back until
        // 20:00 the following day.
        if (lastShown &&
            Engine::Clock::LocalNow() < lastShown->AddSeconds(policy.onStartShowIntervalInHours() * 3600.0)) {
            return;
        }
    }
    ShowAd([](bool shown) {
        if (!shown) {
            return;
        }
        SendEvent(SHOW_ONSTART_EVENT_NAME);
        // Written only after a real showing, so a failed attempt does not start the interval. The
        // date is kept in PlayerPrefs because the interval spans several runs.
        Engine::PlayerPrefs::SetString(LAST_SHOWN_DATE_KEY,
                                       Engine::Formatters::FormatDateTime(Engine::Clock::LocalNow()));
    });
}

// Runs for both directions of a pause change: it copies state and policy into one set of inputs,
// lets DecideOnReturn choose, then acts on the answer.
void AppOpenAdManager::OnAppStateChanged(bool foreground) {
    State& state = S();
    const Policy& policy = state.policy;
    AppOpenReturnInputs inputs;
    inputs.initialized = state.initialized;
    inputs.shouldShowAppOpenAd = ShouldShowAppOpenAd();
    // A missing getter leaves its optional empty, which DecideOnReturn reads as no restriction.
    if (policy.shouldShowOnResume) {
        inputs.shouldShowOnResume = policy.shouldShowOnResume();
    }
    inputs.foreground = foreground;
    inputs.watchingAds = state.isWatchingAds;
    inputs.safeExit = state.isSafeExit;
    inputs.now = Now();
    inputs.lastExitTime = state.lastExitTime;
    inputs.lastAdShownTime = state.lastAdShownTime;
    if (policy.safeExitIntervalInSeconds) {
        inputs.safeExitIntervalSeconds = policy.safeExitIntervalInSeconds();
    }
    if (policy.onResumeShowIntervalInSeconds) {
        inputs.onResumeShowIntervalSeconds = policy.onResumeShowIntervalInSeconds();
    }
    const AppOpenReturnDecision decision = DecideOnReturn(inputs);
    // These two answers leave before the state change is logged, so that line appears only for an
    // initialised manager that is switched on.
    if (decision == AppOpenReturnDecision::NotInitialized) {
        Engine::Log::Error("AppOpenAdManager --> not initialized yet!");
        return;
    }
    if (decision == AppOpenReturnDecision::Disabled) {
        return;
    }
    Engine::Log::Info(std::string("App State changed to : ") + (foreground ? "Foreground" : "Background"));
    switch (decision) {
        case AppOpenReturnDecision::WatchingAds:
            Engine::Log::Info("Player is already watching ads, do not show the app open ad.");
            return;
        case AppOpenReturnDecision::SafeExit:
            Engine::Log::Info("Player previously exited safely, do not show the app open ad.");
            // The flag covers one return. Clearing it here also stops a pending auto-reset.
            SetIsSafeExit(false);
            return;
        case AppOpenReturnDecision::ReturnedTooFast:
            Engine::Log::Info("Player returned very fast, do not show the app open ad.");
            return;
        case AppOpenReturnDecision::InCooldown:
            Engine::Log::Info("Still in cooldown, do not show the app open ad.");
            return;
        case AppOpenReturnDecision::Show:
            ShowAd([](bool shown) {
                if (shown) {
                    SendEvent(SHOW_ONRESUME_EVENT_NAME);
                }
            });
            return;
        // NotForeground ends here: going to the background is logged and nothing more.
        default:
            return;
    }
}

bool AppOpenAdManager::IsWatchingAds() {
    return S().isWatchingAds;
}

void AppOpenAdManager::SetWatchingAdsStatus(bool status) {
    S().isWatchingAds = status;
}

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    SetIsSafeExit(true);
    // With a delay of 0 or less no timer starts, and the flag stays until a return uses it or
    // SetIsSafeExit clears it.
    if (autoResetDelay > 0.0f) {
        // The generation is read after SetIsSafeExit raised it, so the timer belongs to this call.
        // Nothing awaits the task; the counter is its only means of cancelling.
        ClearSafeExitAfter(autoResetDelay, S().safeExitGeneration).Forget();
    }
}

bool AppOpenAdManager::IsSafeExit() {
    return S().isSafeExit;
}

void AppOpenAdManager::SetIsSafeExit(bool value) {
    State& state = S();
    // Raised even when the value stays the same, so setting the flag twice leaves only the newer
    // timer able to clear it.
    ++state.safeExitGeneration;
    state.isSafeExit = value;
    Engine::Log::Info(std::string("IsSafeExit: ") + Engine::Formatters::FormatBoolean(value));
}

void AppOpenAdManager::ResetForTests() {
    State& state = S();
    DestroyAd();
    if (AppOpenAdManager* instance = state.instance.Get()) {
        Engine::Destroy(instance->GetSceneObject());
    }
    // The counters outlive the wipe. If they restarted at 0, a late answer or timer from before
    // the reset could match a new number. A safe-exit counter at 4 goes on from 5.
    const unsigned safeExitGeneration = state.safeExitGeneration + 1;
    const unsigned adGeneration = state.adGeneration + 1;
    state = State{};
    state.safeExitGeneration = safeExitGeneration;
    state.adGeneration = adGeneration;
}

}  // namespace Plumwick::Ads
