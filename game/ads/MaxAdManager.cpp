/*
 * Runs a banner, an interstitial and a rewarded unit through the mediation SDK as small state
 * machines moved on by its events. Init keeps the start-up choices and starts the SDK; the SDK's
 * initialized event then sets up each format, which subscribes to its callbacks before it asks for
 * a load. A failed load comes back to the load call after a growing delay. A show parks the
 * caller's callback in a member, and the event that settles the advertisement takes it out and
 * answers it. Each format has its own initialization state, so a show call can retry a set-up that
 * start-up skipped.
 */
#include "game/ads/MaxAdManager.h"

#include <exception>
#include <utility>

#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/LogInfo.h"
#include "core/Utilities/TimeHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxSdk.h"

namespace Plumwick::Ads {
namespace {

using KerboStudio::KerboLibs::Utilities::CoroutineManager;
using KerboStudio::KerboLibs::Utilities::CoroutineManagerExtensions;
using KerboStudio::KerboLibs::Utilities::TimeHelper;

// A missing banner colour: fully transparent white.
constexpr Engine::Color NO_BANNER_COLOR{1.0f, 1.0f, 1.0f, 0.0f};

void LogLine(const std::string& line) {
    Engine::Log::Info(line);
}

// Callers come here only after finding the id empty, so the name of the setting is the useful part
// of the line.
std::string EmptyIdLine(const char* method, const char* idName, const std::string& id) {
    return std::string("MaxAdManager --> ") + method + "() --> " + idName + " is : " + id + "!";
}

// "False" is fixed text, because callers test the flag before they build this line.
std::string NotWantedLine(const char* method, const char* flagName) {
    return std::string("MaxAdManager --> ") + method + "() --> " + flagName + " is : False";
}

}  // namespace

std::string MaxAdManager::BannerAdUnitId() const {
    return AdManagerSettings::Current().MaxBannerAdUnitId();
}

std::string MaxAdManager::InterstitialAdUnitId() const {
    return AdManagerSettings::Current().MaxInterstitialAdUnitId();
}

std::string MaxAdManager::RewardedAdUnitId() const {
    return AdManagerSettings::Current().MaxRewardedAdUnitId();
}

std::string MaxAdManager::InterstitialAdUnitIdForAmazon() const {
    return InterstitialAdUnitId();
}

IMaxSdk& MaxAdManager::Sdk() const {
    return MaxSdk();
}

// The interstitial and rewarded loads below ask this again on each attempt, not just at set-up, so
// a format that becomes blocked later stops at its next load or retry.
bool MaxAdManager::IsGateBlocked(const char* adType) const {
    return AdBlockHelper::IsAdTypeBlocked(AdConstants::Applovin, adType, 0);
}

// The steps inside one operation stand or fall together: the first one that throws skips the rest.
// The false result lets a refused load or show take the same path as the SDK's failure event, so
// no state waits for an event that a failed call may never raise.
bool MaxAdManager::Guarded(const char* method, const std::function<void()>& operation) const {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        LogLine(KerboStudio::Core::Utilities::LogInfo(ScriptName(), method, error.what()).ToString());
        return false;
    }
}

// The setter is optional and arrives with StartSdk; without one, muting does nothing.
void MaxAdManager::SetMuted(bool muted) const {
    if (_audioMuteStateSetter) {
        _audioMuteStateSetter(muted);
    }
}

// Unscaled time keeps the delay running while the game's time scale is zero. The retries in this
// class capture a plain `this`, so they depend on the coroutine belonging to this component and
// not outliving it.
void MaxAdManager::RunAfter(float seconds, std::function<void()> action) {
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(seconds, std::move(action), {},
                                              TimeHelper::UnscaledDeltaTimeFunc()),
        Engine::Ref<Engine::Component>(this));
}

// The counter rises before the delay is worked out, so the first failure waits 2^1 = 2 s, then 4,
// 8, 16 and 32 s, and the sixth and later ones stay at 32 s. The counter is the format's own
// member, passed by reference; a successful load sets it back to zero.
void MaxAdManager::ScheduleRetry(int& retryAttempt, std::function<void()> action) {
    ++retryAttempt;
    RunAfter(RetryDelaySeconds(retryAttempt, MAX_RETRY_EXPONENT), std::move(action));
}

// The slot is emptied before the callback runs. A callback that starts another show can therefore
// store a new one without losing it, and a second closing event finds nothing to answer.
void MaxAdManager::AnswerInterstitial(bool shown) {
    if (InterstitialCallback callback = std::exchange(_interstitialShown, {})) {
        callback(shown);
    }
}

// Same take-then-call order as AnswerInterstitial. It matters more here, since the reward, the
// close and a failure can each try to answer the same show; the first one wins.
void MaxAdManager::AnswerRewarded(RewardedAdResult result) {
    if (RewardedCallback callback = std::exchange(_rewardedAdCallback, {})) {
        callback(result);
    }
}

// --- start-up

void MaxAdManager::Init(BannerPosition bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::optional<Engine::Color> bannerBackgroundColor,
                        AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                        bool cmpDoNotSell) {
    // A blocked network leaves the state at NotInitialized, so a later Init can still start the
    // SDK once the gate opens. Any other state makes a repeated call a no-op.
    if (_initializationState != InitState::NotInitialized || IsGateBlocked(AdConstants::All)) {
        return;
    }
    StartSdk(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
             std::move(audioMuteStateSetter), hasUserConsent, cmpDoNotSell);
}

void MaxAdManager::StartSdk(BannerPosition bannerPosition, bool initializeBannerView,
                            bool initializeInterstitialAd, std::optional<Engine::Color> bannerBackgroundColor,
                            AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                            bool cmpDoNotSell, const std::vector<std::string>& adUnitIds) {
    // The state and all choices are stored before the SDK is touched, because OnSdkInitialized
    // reads them and the handler below acts only in the Initializing state. This holds even if the
    // SDK raises its event inside InitializeSdk.
    _initializationState = InitState::Initializing;
    _bannerPosition = bannerPosition;
    _bannerBackgroundColor = bannerBackgroundColor;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    IMaxSdk& sdk = Sdk();
    SubscribeSdk(sdk.OnSdkInitializedEvent, [this] {
        // A repeated initialized event finds the state already Initialized and is dropped;
        // otherwise the Initialized event would reach its listeners twice.
        if (_initializationState == InitState::Initializing) {
            OnSdkInitialized();
        }
    });
    // The privacy answers go in before InitializeSdk so that the SDK starts with them. Keep all
    // four calls in one operation: if setting consent or do-not-sell throws, InitializeSdk is
    // skipped and the SDK is not started without those answers.
    Guarded("Init", [&] {
        sdk.SetHasUserConsent(hasUserConsent);
        sdk.SetDoNotSell(cmpDoNotSell);
        sdk.SetCreativeDebuggerEnabled(false);
        sdk.InitializeSdk(adUnitIds);
    });
}

void MaxAdManager::OnSdkInitialized() {
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // Set after the formats, whose loads depend on their own states and not on this one. A
    // BannerAdInitialized listener called during the set-up above still sees Initializing, so
    // TryShowBanner returns false there; the Initialized event is the first point where shows are
    // accepted.
    _initializationState = InitState::Initialized;
    Initialized.Invoke();
}

void MaxAdManager::OnDestroy() {
    // Pending callers are dropped without an answer, so no callback runs into objects that may be
    // going away with the scene.
    _interstitialShown = {};
    _rewardedAdCallback = {};
}

void MaxAdManager::ShowMediationDebugger() {
    if (_initializationState == InitState::Initialized) {
        Sdk().ShowMediationDebugger();
    }
}

// --- banner

void MaxAdManager::InitializeBannerAds() {
    // The checks run from the gate to the id, the start-up flag and the state. The first three
    // leave the state at NotInitialized, so a later TryShowBanner comes back here and tests them
    // again.
    if (IsGateBlocked(AdConstants::Banner)) {
        return;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("InitializeBannerAds", "MaxBannerAdUnitId", id));
        return;
    }
    if (!_initializeBannerView) {
        LogLine(NotWantedLine("InitializeBannerAds", "InitializeBannerView"));
        return;
    }
    if (_bannerInitializationState != InitState::NotInitialized) {
        return;
    }
    _bannerInitializationState = InitState::Initializing;
    IMaxSdk& sdk = Sdk();
    // Banner handlers live in their own list instead of going through SubscribeSdk, because a
    // banner can be destroyed and created again while this component lives. Kept for the
    // component's lifetime, they would pile up and each event would be handled once per creation.
    const auto subscribe = [this](auto& event, auto handler) {
        _bannerSubscriptions.push_back(event.Listen(std::move(handler)));
    };
    subscribe(sdk.Banner.OnAdLoadedEvent,
              [this](const std::string& unit, const MaxAdInfo& info) { OnBannerLoaded(unit, info); });
    subscribe(sdk.Banner.OnAdLoadFailedEvent, [this](const std::string& unit, const MaxErrorInfo& error) {
        OnBannerLoadFailed(unit, error);
    });
    subscribe(sdk.Banner.OnAdClickedEvent,
              [this](const std::string&, const MaxAdInfo&) { BannerAdClicked.Invoke(); });
    subscribe(sdk.Banner.OnAdRevenuePaidEvent,
              [this](const std::string& unit, const MaxAdInfo& info) { OnRevenuePaid(unit, info); });
    // Runs after the subscriptions, so a load answer raised during LoadBanner already has a
    // listener. The banner is created before its colour is set and its load requested, since both
    // act on the unit created here.
    Guarded("InitializeBannerAds", [&] {
        sdk.CreateBanner(id, _bannerPosition);
        sdk.SetBannerBackgroundColor(id, _bannerBackgroundColor.value_or(NO_BANNER_COLOR));
        sdk.LoadBanner(id);
    });
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

// Clearing the counter makes the delays start over: after three failures (2, 4 and 8 s) and one
// success, the next failure waits 2 s again.
void MaxAdManager::OnBannerLoaded(const std::string&, const MaxAdInfo&) {
    _retryAttemptBanner = 0;
    _isBannerAdLoaded = true;
    BannerAdLoaded.Invoke();
}

// TryShowBanner refuses from here until a later load succeeds. IsBannerAdVisible is left alone, as
// a failed load hides nothing by itself.
void MaxAdManager::OnBannerLoadFailed(const std::string&, const MaxErrorInfo&) {
    _isBannerAdLoaded = false;
    BannerAdLoadFailed.Invoke();
    // The id is read when the timer fires, not now, so a change of settings during the wait is
    // followed.
    ScheduleRetry(_retryAttemptBanner,
                  [this] { Guarded("LoadBanner", [this] { Sdk().LoadBanner(BannerAdUnitId()); }); });
}

bool MaxAdManager::TryShowBanner() {
    if (_initializationState != InitState::Initialized) {
        LogLine(std::string("MaxAdManager --> TryShowBanner() --> ") + InitStateName(_initializationState) +
                "!");
        return false;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("TryShowBanner", "MaxBannerAdUnitId", id));
        return false;
    }
    // Covers a banner that was destroyed or skipped at start-up. Creating it only requests a load,
    // so this call returns false and the caller has to try again, for instance on BannerAdLoaded.
    if (_bannerInitializationState == InitState::NotInitialized) {
        InitializeBannerAds();
        return false;
    }
    if (!_isBannerAdLoaded) {
        LogLine("MaxAdManager --> TryShowBanner() --> Not loaded!");
        return false;
    }
    IsBannerAdVisible = true;
    Guarded("TryShowBanner", [&] { Sdk().ShowBanner(id); });
    BannerAdShown.Invoke();
    return true;
}

// The loaded flag survives hiding, so the next TryShowBanner can show the same banner without a
// new load.
void MaxAdManager::HideBanner() {
    if (!IsBannerAdVisible) {
        return;
    }
    Guarded("HideBanner", [this] { Sdk().HideBanner(BannerAdUnitId()); });
    IsBannerAdVisible = false;
}

void MaxAdManager::DestroyBanner() {
    _retryAttemptBanner = 0;
    _isBannerAdLoaded = false;
    IsBannerAdVisible = false;
    // The handlers go before the SDK call, so events raised while the banner is being destroyed no
    // longer reach this adapter and cannot set the loaded flag again or start a retry.
    _bannerSubscriptions.clear();
    Guarded("DestroyBanner", [this] { Sdk().DestroyBanner(BannerAdUnitId()); });
    // Back to NotInitialized so that the next TryShowBanner creates the banner anew, with the
    // position and colour kept from start-up.
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

// --- interstitial

void MaxAdManager::InitializeInterstitialAds() {
    if (IsGateBlocked(AdConstants::Inter)) {
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("InitializeInterstitialAds", "MaxInterstitialAdUnitId", id));
        return;
    }
    if (!_initializeInterstitialAd) {
        LogLine(NotWantedLine("InitializeInterstitialAds", "InitializeInterstitialAd"));
        return;
    }
    if (_interstitialInitializationState != InitState::NotInitialized) {
        return;
    }
    _interstitialInitializationState = InitState::Initializing;
    IMaxSdk& sdk = Sdk();
    SubscribeSdk(sdk.Interstitial.OnAdLoadedEvent, [this](const std::string& unit, const MaxAdInfo& info) {
        OnInterstitialLoadedEvent(unit, info);
    });
    SubscribeSdk(sdk.Interstitial.OnAdLoadFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo& error) {
                     OnInterstitialLoadFailedEvent(unit, error);
                 });
    SubscribeSdk(sdk.Interstitial.OnAdDisplayFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo& error, const MaxAdInfo&) {
                     OnInterstitialDisplayFailed(unit, error);
                 });
    SubscribeSdk(sdk.Interstitial.OnAdHiddenEvent,
                 [this](const std::string& unit, const MaxAdInfo&) { OnInterstitialHidden(unit); });
    SubscribeSdk(sdk.Interstitial.OnAdRevenuePaidEvent,
                 [this](const std::string& unit, const MaxAdInfo& info) { OnRevenuePaid(unit, info); });
    // Must come before LoadInterstitial, which does nothing unless this state is Initialized. That
    // call is virtual, so a variant's own loading starts here too.
    _interstitialInitializationState = InitState::Initialized;
    LoadInterstitial();
}

void MaxAdManager::LoadInterstitial() {
    if (IsGateBlocked(AdConstants::Inter)) {
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("LoadInterstitial", "MaxInterstitialAdUnitId", id));
        return;
    }
    // One load at a time: Loading and Loaded both turn the call away, so callers may ask as often
    // as they like without sending a second request.
    if (_interstitialInitializationState != InitState::Initialized ||
        _interstitialLoadState != LoadState::NotLoaded) {
        return;
    }
    _interstitialLoadState = LoadState::Loading;
    if (!Guarded("LoadInterstitial", [&] { Sdk().LoadInterstitial(id); })) {
        // A load the SDK refused is retried like one that failed.
        OnInterstitialLoadFailedEvent(id, MaxErrorInfo{});
    }
}

// The checks short-circuit, so the SDK is not asked about an empty id. The answer comes from the
// SDK and not from the load state, which cannot tell that a loaded advertisement has since become
// unusable.
bool MaxAdManager::IsInterstitialReady() {
    const std::string id = InterstitialAdUnitId();
    return _interstitialInitializationState == InitState::Initialized && !id.empty() &&
           Sdk().IsInterstitialReady(id);
}

void MaxAdManager::ShowInterstitial(InterstitialCallback onComplete) {
    if (_initializationState != InitState::Initialized) {
        LogLine("ShowInterstitial() --> Not initialized!");
        AnswerIfSet(onComplete, false);
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("ShowInterstitial", "MaxInterstitialAdUnitId", id));
        AnswerIfSet(onComplete, false);
        return;
    }
    // The set-up starts a load at best, so this show is answered false at once and does not wait
    // for it.
    if (_interstitialInitializationState != InitState::Initialized) {
        InitializeInterstitialAds();
        AnswerIfSet(onComplete, false);
        return;
    }
    if (IsInterstitialReady()) {
        // The callback is stored and the sound muted before the SDK call, because the SDK may
        // raise its closing or failure event before the call returns. A refused show goes through
        // the failure handler, which unmutes, reloads and answers false.
        _interstitialShown = std::move(onComplete);
        SetMuted(true);
        if (!Guarded("ShowInterstitial", [&] { Sdk().ShowInterstitial(id); })) {
            OnInterstitialDisplayFailed(id, MaxErrorInfo{});
        }
        return;
    }
    LoadInterstitial();
    AnswerIfSet(onComplete, false);
}

void MaxAdManager::OnInterstitialLoadedEvent(const std::string&, const MaxAdInfo&) {
    _retryAttemptInterstitial = 0;
    _interstitialLoadState = LoadState::Loaded;
}

// The state stays Loading during the wait and turns NotLoaded only when the timer fires. A
// ShowInterstitial one second into a 2 s wait therefore answers false without starting a load
// beside the scheduled one.
void MaxAdManager::OnInterstitialLoadFailedEvent(const std::string&, const MaxErrorInfo&) {
    ScheduleRetry(_retryAttemptInterstitial, [this] {
        _interstitialLoadState = LoadState::NotLoaded;
        LoadInterstitial();
    });
}

void MaxAdManager::OnInterstitialDisplayFailed(const std::string&, const MaxErrorInfo&) {
    _interstitialLoadState = LoadState::NotLoaded;
    LoadInterstitial();
    SetMuted(false);
    AnswerInterstitial(false);
}

// NotLoaded has to come first or LoadInterstitial would return at once. The caller is answered
// last, when the next load is under way and the sound is back, so its callback may start sound or
// another show.
void MaxAdManager::OnInterstitialHidden(const std::string&) {
    _interstitialLoadState = LoadState::NotLoaded;
    LoadInterstitial();
    SetMuted(false);
    AnswerInterstitial(true);
}

// --- rewarded

void MaxAdManager::InitializeRewardedAds() {
    if (IsGateBlocked(AdConstants::Rewarded)) {
        return;
    }
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("InitializeRewardedAds", "MaxRewardedAdUnitId", id));
        return;
    }
    if (_rewardedInitializationState != InitState::NotInitialized) {
        return;
    }
    _rewardedInitializationState = InitState::Initializing;
    IMaxSdk& sdk = Sdk();
    SubscribeSdk(sdk.Rewarded.OnAdLoadedEvent, [this](const std::string& unit, const MaxAdInfo& info) {
        OnRewardedAdLoadedEvent(unit, info);
    });
    SubscribeSdk(sdk.Rewarded.OnAdLoadFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo& error) {
                     OnRewardedAdFailedToLoadEvent(unit, error);
                 });
    SubscribeSdk(sdk.Rewarded.OnAdDisplayFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo& error, const MaxAdInfo&) {
                     OnRewardedDisplayFailed(unit, error);
                 });
    SubscribeSdk(sdk.Rewarded.OnAdDisplayedEvent,
                 [this](const std::string& unit, const MaxAdInfo&) { OnRewardedDisplayed(unit); });
    SubscribeSdk(sdk.Rewarded.OnAdHiddenEvent,
                 [this](const std::string& unit, const MaxAdInfo&) { OnRewardedHidden(unit); });
    SubscribeSdk(sdk.Rewarded.OnAdReceivedRewardEvent, [this](const std::string& unit, const MaxReward&,
                                                              const MaxAdInfo&) { OnRewardReceived(unit); });
    SubscribeSdk(sdk.Rewarded.OnAdRevenuePaidEvent,
                 [this](const std::string& unit, const MaxAdInfo& info) { OnRevenuePaid(unit, info); });
    _rewardedInitializationState = InitState::Initialized;
    // Follows the state change for the same reason as with interstitials. Rewarded set-up has no
    // start-up flag; just the gate or an empty id can keep it from happening.
    LoadRewardedAd();
}

void MaxAdManager::LoadRewardedAd() {
    if (IsGateBlocked(AdConstants::Rewarded)) {
        return;
    }
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("LoadRewardedAd", "MaxRewardedAdUnitId", id));
        return;
    }
    if (_rewardedInitializationState != InitState::Initialized ||
        _rewardedLoadState != LoadState::NotLoaded) {
        return;
    }
    _rewardedLoadState = LoadState::Loading;
    if (!Guarded("LoadRewardedAd", [&] { Sdk().LoadRewardedAd(id); })) {
        OnRewardedAdFailedToLoadEvent(id, MaxErrorInfo{});
    }
}

bool MaxAdManager::IsRewardedReady() {
    const std::string id = RewardedAdUnitId();
    return _rewardedInitializationState == InitState::Initialized && !id.empty() &&
           Sdk().IsRewardedAdReady(id);
}

void MaxAdManager::ShowRewardedAd(RewardedCallback rewardedAdCallback) {
    // Reset for each show, so a reward from the previous advertisement cannot hide the cancelled
    // answer of this one.
    _isRewarded = false;
    if (_initializationState != InitState::Initialized) {
        LogLine(std::string("ShowRewardedAd() --> ") + InitStateName(_initializationState) + "!");
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotInitialized);
        return;
    }
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        LogLine(EmptyIdLine("ShowRewardedAd", "MaxRewardedAdUnitId", id));
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotInitialized);
        return;
    }
    if (_rewardedInitializationState != InitState::Initialized) {
        InitializeRewardedAds();
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotInitialized);
        return;
    }
    // The state and the id were checked above, so the SDK is asked directly. Nothing is muted
    // here: OnRewardedDisplayed does that once the advertisement is on screen, which is why the
    // display-failure path has nothing to unmute.
    if (Sdk().IsRewardedAdReady(id)) {
        _rewardedAdCallback = std::move(rewardedAdCallback);
        if (!Guarded("ShowRewardedAd", [&] { Sdk().ShowRewardedAd(id); })) {
            OnRewardedDisplayFailed(id, MaxErrorInfo{});
        }
        return;
    }
    AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotLoaded);
    LoadRewardedAd();
}

void MaxAdManager::OnRewardedAdLoadedEvent(const std::string&, const MaxAdInfo&) {
    _retryAttemptRewarded = 0;
    _rewardedLoadState = LoadState::Loaded;
    RewardedAdLoaded.Invoke();
}

// Keeps the state at Loading until the timer fires, like its interstitial twin. A caller turned
// away by ShowRewardedAd already has its NotLoaded answer and was never stored, so this answer
// reaches only a callback still parked by a show.
void MaxAdManager::OnRewardedAdFailedToLoadEvent(const std::string&, const MaxErrorInfo&) {
    ScheduleRetry(_retryAttemptRewarded, [this] {
        _rewardedLoadState = LoadState::NotLoaded;
        LoadRewardedAd();
    });
    AnswerRewarded(RewardedAdResult::FailedToLoad);
}

void MaxAdManager::OnRewardedDisplayed(const std::string&) {
    _rewardedLoadState = LoadState::NotLoaded;
    SetMuted(true);
}

// The caller hears of the reward at once, without waiting for the advertisement to close. The flag
// then tells OnRewardedHidden that this show was not cancelled.
void MaxAdManager::OnRewardReceived(const std::string&) {
    _isRewarded = true;
    AnswerRewarded(RewardedAdResult::Rewarded);
}

// Closing with no reward recorded means Cancelled. For a show that was rewarded, this only reloads
// and restores the sound.
void MaxAdManager::OnRewardedHidden(const std::string&) {
    _rewardedLoadState = LoadState::NotLoaded;
    LoadRewardedAd();
    SetMuted(false);
    if (!_isRewarded) {
        AnswerRewarded(RewardedAdResult::Cancelled);
    }
}

void MaxAdManager::OnRewardedDisplayFailed(const std::string&, const MaxErrorInfo&) {
    _rewardedLoadState = LoadState::NotLoaded;
    LoadRewardedAd();
    AnswerRewarded(RewardedAdResult::FailedToDisplay);
}

void MaxAdManager::OnRevenuePaid(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    AdRevenuePaid.Invoke(adUnitId, adInfo);
}

}  // namespace Plumwick::Ads
