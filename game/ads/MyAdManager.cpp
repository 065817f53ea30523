/*
 * Paces interstitials, runs rewarded advertisements and keeps the watched counts, leaving loading
 * and display to the AdManager router. One function-local State holds the timers, counters, cached
 * counts and events that the static methods share. Init starts InitAsync, which hands the router
 * its getters; the router later calls back through them, so ShouldShowInterstitial gathers the
 * live state and remote config for InterstitialGatePasses. When an advertisement ends, its
 * completion lambda updates the state that the next gate check reads.
 */
#include "game/ads/MyAdManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "core/EventBus/EventBus.h"
#include "core/SafeValues/PreferenceExtensions.h"
#include "core/SafeValues/SafeInt.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/KerboGdprManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Levels/ILevelSupplier.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/AdsRemovedState.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick::Ads {
namespace {

using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;

struct State {
    bool initialized = false;
    int levelsCompletedSinceOpen = 0;
    bool firstInterstitialShownThisRun = false;
    // Seconds on the clock of Now(), which counts from startup, so the value has no meaning in
    // another run and is not stored. 0 means no wait.
    double nextInterstitialAllowedTime = 0.0;
    bool adsRemoved = false;
    bool shouldShowBanner = true;
    // Empty until the first read or write; ReadCount and WriteCount fill it.
    std::optional<SafeInt> watchedInterstitialCount;
    std::optional<SafeInt> watchedRewardedCount;
    Engine::Subscription closedRelay;
    Engine::Subscription adsRemovedListener;
    Engine::Event<const std::string&> onRewardedWatched;
    Engine::Event<> interstitialAdClosed;
    Engine::Event<int> onWatchedInterstitialCountChanged;
    Engine::Event<int> onWatchedRewardedCountChanged;
};

State& GetState() {
    static State state;
    return state;
}

double Now() {
    return Engine::Time::RealtimeSinceStartupAsDouble();
}

// The reached level as the progression record stores it; 0 before the level flow exists.
int StoredReachedLevel() {
    const GameServices* services = GameServices::Instance();
    Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    const Levels::ILevelSupplier* supplier = levels != nullptr ? levels->CurrentLevelSupplier() : nullptr;
    return supplier != nullptr ? supplier->ReachedLevelNo() : 0;
}

int CurrentLevelNumber() {
    const GameServices* services = GameServices::Instance();
    Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    return levels != nullptr ? levels->CurrentLevelId() : 0;
}

// The stored level is 0 before the level flow exists; it is raised to 1 so that the config lookup
// gets a level of at least 1.
int IntervalSeconds() {
    return Shell::FRCController::GetInterstitialIntervalSeconds(std::max(StoredReachedLevel(), 1));
}

// Reads the preference once, with 0 for a missing key, then answers from the cache. A preference
// changed by other means is not seen until ResetForTests empties the cache.
int ReadCount(std::optional<SafeInt>& cache, const char* key) {
    if (!cache) {
        cache = SafeInt(PreferenceExtensions::GetFromPreferences<int>(key, 0));
    }
    return cache->Value();
}

// The cache and the preference take the value before the event is raised, so a listener that reads
// the count gets the new total. When the save fails, the error is logged and no listener is
// called, though the cache already holds the new value.
void WriteCount(std::optional<SafeInt>& cache, const char* key, int value, Engine::Event<int>& changed) {
    cache = SafeInt(value);
    PreferenceExtensions::SetToPreferences(value, key);
    if (const Engine::FileResult saved = Engine::PlayerPrefs::Save(); !saved) {
        Engine::Log::Error(LogInfo("MyAdManager", "SetToPlayerPrefs", saved.errorMessage).ToString());
        return;
    }
    changed.Invoke(value);
}

void OnAdsRemoved(const GameEvents::IAP::AdsRemovedEvent&) {
    GetState().adsRemoved = true;
}

// The router's event outlives a single Init, so a second subscription would raise
// InterstitialAdClosed twice for one closing. Game listeners attach to the event in State and need
// no knowledge of the router.
void EnsureClosedRelay() {
    State& state = GetState();
    if (state.closedRelay.IsActive()) {
        return;
    }
    state.closedRelay =
        AdManager::Instance().InterstitialAdClosed.Listen([] { GetState().interstitialAdClosed.Invoke(); });
}

Engine::Task<> InitAsync() {
    try {
        State& state = GetState();
        state.nextInterstitialAllowedTime = 0.0;
        state.levelsCompletedSinceOpen = 0;
        state.firstInterstitialShownThisRun = false;
        EnsureClosedRelay();
        // The stored purchase state is awaited before the router starts, because the router's
        // getters read this flag. Everything below runs after Init may have returned.
        state.adsRemoved = co_await Economy::AdsRemovedState::GetAreAdsRemovedAsync();
        // Held once, however often a run starts: a new run replaces the last one's.
        state.adsRemovedListener = KerboStudio::Core::Messaging::EventBus::Listen(
            [](const GameEvents::IAP::AdsRemovedEvent& event) { OnAdsRemoved(event); });
        // The lambdas and function pointers are evaluated on each call, so a purchase made later
        // takes effect without another Init. The do-not-sell value, in contrast, is read once here
        // and passed as a plain value.
        AdManager::Instance().Init(
            std::make_shared<const AdManagerSettings>(AdManagerSettings::Current()),
            BannerPosition::BottomCenter, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, [] { return false; },
            [] { return false; }, [] { return !GetState().adsRemoved; }, &MyAdManager::ShouldShowInterstitial,
            &IntervalSeconds, &AudioManager::ChangeMusicStatusByAdManager, KerboGdprManager::IsDoNotSell());
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("MyAdManager", "Init", Engine::Log::FullText(error)).ToString());
    }
}

}  // namespace

// Checks run from hard refusals to pacing. With startLevel 5, a reached level of 5 is refused and
// 6 passes. A player who has never watched an interstitial, or has already had one this run, then
// needs only the time check above.
bool InterstitialGatePasses(const InterstitialGateInputs& inputs) {
    if (inputs.adsRemoved || inputs.now < inputs.nextAllowedTime) {
        return false;
    }
    if (std::max(inputs.reachedLevel, 1) <= inputs.startLevel) {
        return false;
    }
    if (inputs.watchedInterstitialCount < 1 || inputs.firstShownThisRun) {
        return true;
    }
    // Holds back the first interstitial of a run for a player who has watched one before. With
    // reopenAfterXLevels 1, two levels must be completed since the app was opened; with -1 or less
    // the bound is 0 and the gate passes at once.
    return inputs.levelsCompletedSinceOpen >= std::max(inputs.reopenAfterXLevels + 1, 0);
}

// With now 100 and a block of 60: an allowed time of 90 has passed, so the result is 160; 130 is
// 30 s away, within the block, so it becomes 190; 200 is 100 s away, beyond the block, and stays
// 200. The result is never earlier than the time passed in.
double NextAllowedAfterRewarded(double now, double nextAllowedTime, int rewardedBlockSeconds) {
    const double block = std::clamp(rewardedBlockSeconds, 0, MyAdManager::MAX_REWARDED_BLOCK_SECONDS);
    const double remaining = nextAllowedTime - now;
    if (remaining <= 0.0) {
        return now + block;
    }
    return remaining <= block ? nextAllowedTime + block : nextAllowedTime;
}

// The flag is set before the asynchronous part runs, so IsInitialized tells that a start was
// requested, not that the router is ready.
void MyAdManager::Init() {
    GetState().initialized = true;
    InitAsync().Forget();
}

bool MyAdManager::IsInitialized() {
    return GetState().initialized;
}

Engine::Event<const std::string&>& MyAdManager::OnRewardedWatched() {
    return GetState().onRewardedWatched;
}

Engine::Event<>& MyAdManager::InterstitialAdClosed() {
    return GetState().interstitialAdClosed;
}

Engine::Event<int>& MyAdManager::OnWatchedInterstitialCountChanged() {
    return GetState().onWatchedInterstitialCountChanged;
}

Engine::Event<int>& MyAdManager::OnWatchedRewardedCountChanged() {
    return GetState().onWatchedRewardedCountChanged;
}

// Counts up until InitAsync or ResetForTests sets it back to 0.
void MyAdManager::NotifyLevelCompletedSuccess() {
    ++GetState().levelsCompletedSinceOpen;
}

int MyAdManager::LevelsCompletedSinceOpen() {
    return GetState().levelsCompletedSinceOpen;
}

// The router calls this as its getter, so a standard exception from the config or the count
// becomes a refusal. The adsRemoved input keeps its default of false, since the early return has
// already dealt with that case.
bool MyAdManager::ShouldShowInterstitial() {
    const State& state = GetState();
    if (state.adsRemoved) {
        return false;
    }
    try {
        const Shell::InterstitialRemoteConfig config = Shell::FRCController::GetInterstitialConfig();
        InterstitialGateInputs inputs;
        inputs.now = Now();
        inputs.nextAllowedTime = state.nextInterstitialAllowedTime;
        inputs.reachedLevel = StoredReachedLevel();
        inputs.startLevel = config.startLevel;
        inputs.reopenAfterXLevels = config.reopenAfterXLevels;
        inputs.watchedInterstitialCount = WatchedInterstitialCount();
        inputs.firstShownThisRun = state.firstInterstitialShownThisRun;
        inputs.levelsCompletedSinceOpen = state.levelsCompletedSinceOpen;
        return InterstitialGatePasses(inputs);
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("MyAdManager", "Init", Engine::Log::FullText(error)).ToString());
        return false;
    }
}

void MyAdManager::ShowInterstitial(InterstitialCallback onComplete) {
    // The status is raised before the router is called and lowered first thing in the completion,
    // so each show must end in exactly one completion or the app-open side stays in the watching
    // state.
    AppOpenAdManager::SetWatchingAdsStatus(true);
    AdManager::Instance().ShowInterstitial([onComplete = std::move(onComplete)](bool shown) {
        AppOpenAdManager::SetWatchingAdsStatus(false);
        if (shown) {
            State& state = GetState();
            Analytics::FirebaseEventManager::SendEvent("c_ad_interstitial_total");
            // Raises the count event straight away, so its listeners still see the old allowed
            // time and first-shown flag, which are set further down.
            SetWatchedInterstitialCount(WatchedInterstitialCount() + 1);
            Analytics::FirebaseEventManager::SendEvent(
                "c_ad_interstitial", {{"level", Levels::LevelId::ToD4(CurrentLevelNumber())}});
            state.firstInterstitialShownThisRun = true;
            // The interval starts when the completion arrives, not when the interstitial opened: a
            // completion at 300 s with an interval of 60 s allows the next at 360 s. A show that
            // failed leaves the pacing untouched.
            state.nextInterstitialAllowedTime =
                Now() + Shell::FRCController::GetInterstitialIntervalSeconds(StoredReachedLevel());
        }
        // Answers last, so the caller finds the count and the pacing already updated.
        AnswerIfSet(onComplete, shown);
    });
}

// Wraps the callback form; the task's result is the same shown flag, so a refusal arrives as
// false.
Engine::Task<bool> MyAdManager::ShowInterstitialAsync() {
    Engine::TaskCompletionSource<bool> source;
    ShowInterstitial([source](bool shown) { source.TrySetResult(shown); });
    return source.GetTask();
}

void MyAdManager::ShowRewardedAd(RewardedCallback onComplete, std::string eventName) {
    AppOpenAdManager::SetWatchingAdsStatus(true);
    AdManager::Instance().ShowRewardedAd(
        [onComplete = std::move(onComplete), eventName = std::move(eventName)](RewardedAdResult result) {
            AppOpenAdManager::SetWatchingAdsStatus(false);
            // Here the caller is answered before the count is raised, so a callback that reads
            // WatchedRewardedCount still gets the old total. Results other than Rewarded stop
            // after this answer.
            AnswerIfSet(onComplete, result);
            if (result == RewardedAdResult::Rewarded) {
                GetState().onRewardedWatched.Invoke(eventName);
                SetWatchedRewardedCount(WatchedRewardedCount() + 1);
            }
        });
}

// Moves only the allowed time; the watched count and the rewarded event belong to ShowRewardedAd.
void MyAdManager::NotifyRewardedWatched() {
    State& state = GetState();
    state.nextInterstitialAllowedTime =
        NextAllowedAfterRewarded(Now(), state.nextInterstitialAllowedTime,
                                 Shell::FRCController::GetInterstitialConfig().rewardedBlockSeconds);
}

double MyAdManager::NextInterstitialAllowedTime() {
    return GetState().nextInterstitialAllowedTime;
}

int MyAdManager::WatchedInterstitialCount() {
    return ReadCount(GetState().watchedInterstitialCount, WATCHED_INTERSTITIAL_COUNT_KEY);
}

void MyAdManager::SetWatchedInterstitialCount(int value) {
    State& state = GetState();
    WriteCount(state.watchedInterstitialCount, WATCHED_INTERSTITIAL_COUNT_KEY, value,
               state.onWatchedInterstitialCountChanged);
}

int MyAdManager::WatchedRewardedCount() {
    return ReadCount(GetState().watchedRewardedCount, WATCHED_REWARDED_COUNT_KEY);
}

void MyAdManager::SetWatchedRewardedCount(int value) {
    State& state = GetState();
    WriteCount(state.watchedRewardedCount, WATCHED_REWARDED_COUNT_KEY, value,
               state.onWatchedRewardedCountChanged);
}

// The visibility check keeps repeated calls from reaching the router while a banner is up.
void MyAdManager::ShowBanner() {
    AdManager& router = AdManager::Instance();
    if (!router.IsBannerViewVisible) {
        router.ShowBanner();
    }
}

void MyAdManager::HideBanner() {
    AdManager::Instance().HideBanner();
}

void MyAdManager::DestroyBanner() {
    // Init does not set this back to true, so the refusal lasts for the rest of the process
    // outside tests. ShowBanner does not consult it.
    GetState().shouldShowBanner = false;
    AdManager::Instance().DestroyBanner();
}

bool MyAdManager::ShouldShowBanner() {
    return GetState().shouldShowBanner;
}

bool MyAdManager::IsBannerViewVisible() {
    return AdManager::Instance().IsBannerViewVisible;
}

bool MyAdManager::IsInterstitialAdReady() {
    return AdManager::Instance().IsInterstitialAdReady();
}

bool MyAdManager::IsRewardedAdReady() {
    return AdManager::Instance().IsRewardedAdReady();
}

// Empties the cached counts but leaves the stored preferences, so the next read takes them up
// again. Both subscriptions are dropped as well, and a following Init makes them anew.
void MyAdManager::ResetForTests() {
    State& state = GetState();
    state.adsRemovedListener.Reset();
    state.initialized = false;
    state.levelsCompletedSinceOpen = 0;
    state.firstInterstitialShownThisRun = false;
    state.nextInterstitialAllowedTime = 0.0;
    state.adsRemoved = false;
    state.shouldShowBanner = true;
    state.watchedInterstitialCount.reset();
    state.watchedRewardedCount.reset();
    state.closedRelay.Reset();
    state.onRewardedWatched.RemoveAllListeners();
    state.interstitialAdClosed.RemoveAllListeners();
    state.onWatchedInterstitialCountChanged.RemoveAllListeners();
    state.onWatchedRewardedCountChanged.RemoveAllListeners();
}

}  // namespace Plumwick::Ads
