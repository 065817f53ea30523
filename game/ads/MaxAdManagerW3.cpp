/*
 * Runs one interstitial load pass at a time over three ad units and shows a ready one on request.
 * SDK events drive it: a load failure moves LoadLevel on to the next level, and the end of a show
 * resets the levels and starts again at High. The element map, the cycle flag and the retry
 * counter are shared by loading, event handling and showing. InitializeWaterfall must have filled
 * the map and marked the waterfall initialized before LoadLevel does anything.
 */
#include "game/ads/MaxAdManagerW3.h"

#include <utility>

#include "engine/log/Log.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxSdk.h"

namespace Plumwick::Ads {
namespace {

// Order in which readiness is checked and a show picks its unit. It is spelled out because the map
// sorts by enum value, which would put Main (0) first.
constexpr MaxAdManagerW3::InterstitialAdLevel WALK[] = {
    MaxAdManagerW3::InterstitialAdLevel::High,
    MaxAdManagerW3::InterstitialAdLevel::Medium,
    MaxAdManagerW3::InterstitialAdLevel::Main,
};

}  // namespace

const char* MaxAdManagerW3::LevelName(InterstitialAdLevel level) {
    switch (level) {
        case InterstitialAdLevel::Main:
            return "Main";
        case InterstitialAdLevel::Medium:
            return "Medium";
        case InterstitialAdLevel::High:
            return "High";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "Main";
}

std::string MaxAdManagerW3::InterstitialHighAdUnitId() const {
    return AdManagerSettings::Current().MaxInterstitialAdHighUnitId();
}

std::string MaxAdManagerW3::InterstitialMediumAdUnitId() const {
    return AdManagerSettings::Current().MaxInterstitialAdMediumUnitId();
}

std::string MaxAdManagerW3::InterstitialMainAdUnitId() const {
    return AdManagerSettings::Current().MaxInterstitialAdMainUnitId();
}

// Hands out a copy, so later state changes don't show in it; nullopt until InitializeWaterfall has
// filled the map.
std::optional<MaxAdManagerW3::InterstitialAdElement> MaxAdManagerW3::Element(
    InterstitialAdLevel level) const {
    const auto found = _interstitialAdElements.find(level);
    if (found == _interstitialAdElements.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MaxAdManagerW3::Init(BannerPosition bannerPosition, bool initializeBannerView,
                          bool initializeInterstitialAd, std::optional<Engine::Color> bannerBackgroundColor,
                          AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                          bool cmpDoNotSell) {
    Engine::Log::Info("MaxManager v3 init called");
    if (_initializationState != InitState::NotInitialized || IsGateBlocked(AdConstants::All)) {
        return;
    }
    // Kept before the SDK is started, because InitializeWaterfall reads it later to decide whether
    // to set up interstitials.
    _initializeWaterfallAd = initializeInterstitialAd;
    const std::string high = InterstitialHighAdUnitId();
    const std::string medium = InterstitialMediumAdUnitId();
    const std::string main = InterstitialMainAdUnitId();
    Guarded("Init",
            [&] { Sdk().SetExtraParameter("disable_b2b_ad_unit_ids", high + "," + medium + "," + main); });
    StartSdk(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
             std::move(audioMuteStateSetter), hasUserConsent, cmpDoNotSell,
             {BannerAdUnitId(), RewardedAdUnitId(), high, medium, main});
}

void MaxAdManagerW3::OnSdkInitialized() {
    for (const std::string& id :
         {InterstitialHighAdUnitId(), InterstitialMediumAdUnitId(), InterstitialMainAdUnitId()}) {
        if (!id.empty()) {
            // Retrying belongs to this class: a failed High must lead to Medium, and the wait
            // after Main is timed here.
            Guarded("Init", [&] { Sdk().SetInterstitialExtraParameter(id, "disable_auto_retries", "true"); });
        }
    }
    InitializeBannerAds();
    InitializeWaterfall();
    InitializeRewardedAds();
    // Set before listeners run, so one that calls ShowInterstitial from Initialized gets past its
    // initialization check.
    _initializationState = InitState::Initialized;
    Initialized.Invoke();
}

void MaxAdManagerW3::InitializeWaterfall() {
    if (IsGateBlocked(AdConstants::Inter)) {
        return;
    }
    if (!_initializeWaterfallAd) {
        Engine::Log::Info(
            "MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False");
        return;
    }
    // ShowInterstitial can call this again; the check keeps the handlers from being subscribed
    // twice, which would handle each event twice.
    if (_waterfallInitializationState != InitState::NotInitialized) {
        return;
    }
    IMaxSdk& sdk = Sdk();
    SubscribeSdk(sdk.Interstitial.OnAdLoadedEvent,
                 [this](const std::string& unit, const MaxAdInfo&) { OnWaterfallLoaded(unit); });
    SubscribeSdk(sdk.Interstitial.OnAdLoadFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo&) { OnWaterfallLoadFailed(unit); });
    // A display failure and a close both end in OnWaterfallShowEnded and differ only in the
    // answer. The unit id is dropped because that handler resets every level.
    SubscribeSdk(
        sdk.Interstitial.OnAdDisplayFailedEvent,
        [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) { OnWaterfallShowEnded(false); });
    SubscribeSdk(sdk.Interstitial.OnAdHiddenEvent,
                 [this](const std::string&, const MaxAdInfo&) { OnWaterfallShowEnded(true); });
    SubscribeSdk(sdk.Interstitial.OnAdRevenuePaidEvent,
                 [this](const std::string& unit, const MaxAdInfo& info) { OnRevenuePaid(unit, info); });
    // LoadLevel returns early unless this state is set and the map holds the level, so both come
    // before the first load.
    _waterfallInitializationState = InitState::Initialized;
    _interstitialAdElements = {
        {InterstitialAdLevel::High,
         {InterstitialAdLevel::High, InterstitialHighAdUnitId(), LoadState::NotLoaded}},
        {InterstitialAdLevel::Medium,
         {InterstitialAdLevel::Medium, InterstitialMediumAdUnitId(), LoadState::NotLoaded}},
        {InterstitialAdLevel::Main,
         {InterstitialAdLevel::Main, InterstitialMainAdUnitId(), LoadState::NotLoaded}},
    };
    LoadLevel(InterstitialAdLevel::High);
}

void MaxAdManagerW3::LoadLevel(InterstitialAdLevel level) {
    if (IsGateBlocked(AdConstants::Inter) || _waterfallInitializationState != InitState::Initialized) {
        return;
    }
    const auto found = _interstitialAdElements.find(level);
    // Only High is checked against the flag, since it opens a pass; Medium and Main are reached
    // from a failure inside the running pass. The flag stays set after a successful load, until a
    // show ends or the retry timer fires.
    if (found == _interstitialAdElements.end() ||
        (level == InterstitialAdLevel::High && _isInterstitialLoadCycleActive)) {
        return;
    }
    _isInterstitialLoadCycleActive = true;
    InterstitialAdElement& element = found->second;
    if (element.InterstitialAdUnitId.empty()) {
        Engine::Log::Info("MaxAdManager --> LoadInterstitial() --> MaxInterstitialAdUnitId is : " +
                          element.InterstitialAdUnitId + "!");
        return;
    }
    if (element.InterstitialLoadState != LoadState::NotLoaded) {
        return;
    }
    // Marked before the SDK call, so a failure handled during that call isn't overwritten with
    // Loading afterwards.
    element.InterstitialLoadState = LoadState::Loading;
    const std::string id = element.InterstitialAdUnitId;
    // A failed call takes the same path as a load-failed event. If High, Medium and Main all fail
    // here, the calls nest three deep and end at Main's timer.
    if (!Guarded("LoadInterstitial", [&] { Sdk().LoadInterstitial(id); })) {
        OnWaterfallLoadFailed(id);
    }
}

// Returns a pointer into the map, or nullptr for an unknown unit. The first match wins, so the
// levels need distinct ids.
MaxAdManagerW3::InterstitialAdElement* MaxAdManagerW3::ElementFor(const std::string& adUnitId) {
    for (auto& [level, element] : _interstitialAdElements) {
        if (element.InterstitialAdUnitId == adUnitId) {
            return &element;
        }
    }
    return nullptr;
}

void MaxAdManagerW3::OnWaterfallLoaded(const std::string& adUnitId) {
    // Any successful load restarts the backoff, so the next failure of Main counts as the first.
    _retryAttemptWaterfall = 0;
    if (InterstitialAdElement* element = ElementFor(adUnitId)) {
        element->InterstitialLoadState = LoadState::Loaded;
    }
}

void MaxAdManagerW3::OnWaterfallLoadFailed(const std::string& adUnitId) {
    InterstitialAdElement* element = ElementFor(adUnitId);
    if (element == nullptr) {
        return;
    }
    // Without this reset, LoadLevel would skip the level in the next pass.
    element->InterstitialLoadState = LoadState::NotLoaded;
    switch (element->AdLevel) {
        case InterstitialAdLevel::High:
            LoadLevel(InterstitialAdLevel::Medium);
            return;
        case InterstitialAdLevel::Medium:
            LoadLevel(InterstitialAdLevel::Main);
            return;
        case InterstitialAdLevel::Main:
            // Raised before the delay is computed: the first failure waits 2 s, the third 8 s, the
            // sixth and later 64 s. The cycle flag stays set meanwhile, so a ShowInterstitial with
            // nothing ready can't cut the wait short.
            ++_retryAttemptWaterfall;
            RunAfter(RetryDelaySeconds(_retryAttemptWaterfall, WATERFALL_RETRY_EXPONENT), [this] {
                // Cleared first, because LoadLevel refuses High while a pass is active.
                _isInterstitialLoadCycleActive = false;
                LoadLevel(InterstitialAdLevel::High);
            });
            return;
    }
}

bool MaxAdManagerW3::IsInterstitialReady() {
    if (_waterfallInitializationState != InitState::Initialized || _interstitialAdElements.empty()) {
        return false;
    }
    // Asks the SDK rather than trusting the stored load state; one ready level is enough.
    for (const InterstitialAdLevel level : WALK) {
        const auto found = _interstitialAdElements.find(level);
        if (found != _interstitialAdElements.end() && !found->second.InterstitialAdUnitId.empty() &&
            Sdk().IsInterstitialReady(found->second.InterstitialAdUnitId)) {
            return true;
        }
    }
    return false;
}

void MaxAdManagerW3::ShowInterstitial(InterstitialCallback onComplete) {
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info("ShowInterstitial() --> Not initialized!");
        AnswerIfSet(onComplete, false);
        return;
    }
    // Covers a waterfall that was not set up at startup, for instance because the gate was blocked
    // then. The caller gets false at once and doesn't wait for the load.
    if (_waterfallInitializationState != InitState::Initialized || _interstitialAdElements.empty()) {
        InitializeWaterfall();
        AnswerIfSet(onComplete, false);
        return;
    }
    if (!IsInterstitialReady()) {
        LoadLevel(InterstitialAdLevel::High);
        AnswerIfSet(onComplete, false);
        return;
    }
    for (const InterstitialAdLevel level : WALK) {
        const auto found = _interstitialAdElements.find(level);
        if (found == _interstitialAdElements.end()) {
            continue;
        }
        const std::string id = found->second.InterstitialAdUnitId;
        if (id.empty()) {
            Engine::Log::Info("MaxAdManager --> ShowInterstitial() --> MaxInterstitialAdUnitId is : " + id +
                              "!");
            AnswerIfSet(onComplete, false);
            return;
        }
        if (Sdk().IsInterstitialReady(id)) {
            // Callback and mute are in place before the SDK call, so a show that ends during it
            // can already be answered and unmuted.
            _interstitialShown = std::move(onComplete);
            SetMuted(true);
            if (!Guarded("ShowInterstitial", [&] { Sdk().ShowInterstitial(id); })) {
                OnWaterfallShowEnded(false);
            }
            return;
        }
        // The unit id stays out of the log.
        Engine::Log::Info(
            std::string("MaxAdManager --> ShowInterstitial() --> Interstitial Not Ready for : ") +
            LevelName(level) + "!");
    }
    // Reached when a unit that was ready at the check above no longer is in the loop. The callback
    // is still intact, as the loop moves it only on a path that returns.
    AnswerIfSet(onComplete, false);
    LoadLevel(InterstitialAdLevel::High);
}

void MaxAdManagerW3::OnWaterfallShowEnded(bool shown) {
    // Both the level states and the flag must be reset before LoadLevel, which would otherwise
    // return without loading.
    for (auto& [level, element] : _interstitialAdElements) {
        element.InterstitialLoadState = LoadState::NotLoaded;
    }
    _isInterstitialLoadCycleActive = false;
    LoadLevel(InterstitialAdLevel::High);
    // Sound is restored before the answer, so the caller's callback runs unmuted and with the next
    // load already requested.
    SetMuted(false);
    AnswerInterstitial(shown);
}

}  // namespace Plumwick::Ads
