/*
 * Runs two ad units, A and B, for each full-screen format and lets at most one of them load with a
 * bidding insight while the other loads without. RetryBoth is the hub: set-up, load results,
 * missing insights, ended shows and retry timers lead to it, and it starts whichever unit is Idle.
 * A unit goes from Idle through a loading state to Ready, then Shown, and back to Idle. The base
 * class still owns the SDK start, the muting and the pending callbacks, while this class replaces
 * its loading, its retry timing and its choice of what to show.
 */
#include "game/ads/MaxAdManagerNefta.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/TimeHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdText.h"
#include "game/ads/MaxSdk.h"

namespace Plumwick::Ads {
namespace {

using KerboStudio::KerboLibs::Utilities::CoroutineManager;
using KerboStudio::KerboLibs::Utilities::CoroutineManagerExtensions;
using KerboStudio::KerboLibs::Utilities::TimeHelper;

constexpr const char* PREFIX = "MaxAdManagerNefta: ";

const char* Word(bool rewarded) {
    return rewarded ? "Rewarded" : "Interstitial";
}

std::optional<MaxAdManagerNefta::AdRequest> NewRequest(const std::string& adUnitId, const char* name) {
    // An empty id leaves the slot without a value, and the code below tests the slot before use. A
    // format with just one configured unit therefore works with that one alone.
    if (adUnitId.empty()) {
        return std::nullopt;
    }
    MaxAdManagerNefta::AdRequest request;
    request.AdUnitId = adUnitId;
    request.Name = name;
    return request;
}

}  // namespace

// to_chars ignores the locale, so the decimal separator is a point on all devices: 0.15 becomes
// "0.1500". A number too long for the buffer gives an empty text instead of a cut-off one.
std::string MaxAdManagerNefta::FloorText(double floor) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof(buffer), floor, std::chars_format::fixed, 4);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void MaxAdManagerNefta::Init(BannerPosition bannerPosition, bool initializeBannerView,
                             bool initializeInterstitialAd,
                             std::optional<Engine::Color> bannerBackgroundColor,
                             AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                             bool cmpDoNotSell) {
    if (_initializationState != InitState::NotInitialized) {
        return;
    }
    const AdManagerSettings& settings = AdManagerSettings::Current();
    // Guarded apart from the mediation start, so an insight SDK that throws here does not keep
    // advertisements from starting. Each later call to it is guarded as well.
    Guarded("Init", [&] {
        NeftaSdk().EnableLogging(true);
        NeftaSdk().Init(settings.NeftaAppId(), true, false);
    });
    // The app id stays out of the log.
    Engine::Log::Info(std::string(PREFIX) + "Initializing with App ID");

    // Subscribed before the base adapter's own handlers, so these run first.
    IMaxSdk& sdk = Sdk();
    // Running first matters because the base handler reloads and then answers the caller. By then
    // the unit must have left Shown, or the reload would pass it over and a callback that shows
    // again would meet stale states.
    SubscribeSdk(sdk.Interstitial.OnAdHiddenEvent, [this](const std::string& unit, const MaxAdInfo&) {
        OnShowEnded(_interstitial, unit, "OnInterstitialHiddenEvent");
    });
    SubscribeSdk(sdk.Interstitial.OnAdDisplayFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo&, const MaxAdInfo&) {
                     OnShowEnded(_interstitial, unit, "OnInterstitialAdFailedToDisplayEvent");
                 });
    SubscribeSdk(sdk.Rewarded.OnAdHiddenEvent, [this](const std::string& unit, const MaxAdInfo&) {
        OnShowEnded(_rewarded, unit, "OnRewardedAdHiddenEvent");
    });
    SubscribeSdk(sdk.Rewarded.OnAdDisplayFailedEvent,
                 [this](const std::string& unit, const MaxErrorInfo&, const MaxAdInfo&) {
                     OnShowEnded(_rewarded, unit, "OnRewardedAdFailedToDisplayEvent");
                 });

    _interstitial.a = NewRequest(InterstitialAdUnitId(), "A");
    _interstitial.b = NewRequest(settings.MaxInterstitialAdUnitIdB(), "B");
    _rewarded.a = NewRequest(RewardedAdUnitId(), "A");
    _rewarded.b = NewRequest(settings.MaxRewardedAdUnitIdB(), "B");

    // Joins the ids of the configured units with commas, so "x" and "y" give "x,y", and an empty
    // slot leaves no stray comma. The parameter is set before the base Init below, which is what
    // starts the mediation SDK.
    std::string ids;
    for (const std::optional<AdRequest>* request :
         {&_interstitial.a, &_interstitial.b, &_rewarded.a, &_rewarded.b}) {
        if (request->has_value()) {
            ids += (ids.empty() ? "" : ",") + (*request)->AdUnitId;
        }
    }
    Guarded("Init", [&] { sdk.SetExtraParameter(DISABLE_B2B_KEY, ids); });

    MaxAdManager::Init(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                       std::move(audioMuteStateSetter), hasUserConsent, cmpDoNotSell);
    Engine::Log::Info(std::string(PREFIX) + "Nefta initialized with dual Ad Unit support!");
}

// --- loads

bool MaxAdManagerNefta::IsSetUp(const Format& format) const {
    return (format.rewarded ? _rewardedInitializationState : _interstitialInitializationState) ==
           InitState::Initialized;
}

bool MaxAdManagerNefta::IsUnitReady(const Format& format, const AdRequest& request) const {
    return format.rewarded ? Sdk().IsRewardedAdReady(request.AdUnitId)
                           : Sdk().IsInterstitialReady(request.AdUnitId);
}

// SDK events carry only a unit id, and this maps it back to its slot. An id that belongs to
// neither unit gives null; callers then log "?" and change no unit, but still run RetryBoth.
MaxAdManagerNefta::AdRequest* MaxAdManagerNefta::Matching(Format& format, const std::string& adUnitId) {
    if (format.a && format.a->AdUnitId == adUnitId) {
        return &*format.a;
    }
    if (format.b && format.b->AdUnitId == adUnitId) {
        return &*format.b;
    }
    return nullptr;
}

// Unlike the base version, this does not look at the format's load state. Each unit's own state
// prevents double loads, so calling this while both units are busy does nothing but log.
void MaxAdManagerNefta::LoadInterstitial() {
    if (!IsSetUp(_interstitial)) {
        return;
    }
    Engine::Log::Info(std::string(PREFIX) + "Starting Interstitial loading (dual ad units)...");
    RetryBoth(_interstitial);
}

void MaxAdManagerNefta::LoadRewardedAd() {
    if (!IsSetUp(_rewarded)) {
        return;
    }
    Engine::Log::Info(std::string(PREFIX) + "Starting Rewarded loading (dual ad units)...");
    RetryBoth(_rewarded);
}

// B is judged by A's state as it stands after A's turn. On a fresh start both are Idle: A becomes
// LoadingWithInsights, and B, seeing that, waits for the first response. If A then loads, it is
// Ready and B gets an insight load of its own; if A fails, it keeps LoadingWithInsights until its
// timer fires and B loads without insights.
void MaxAdManagerNefta::RetryBoth(Format& format) {
    LoadOne(format, format.a, format.b ? format.b->State : AdState::Idle);
    LoadOne(format, format.b, format.a ? format.a->State : AdState::Idle);
}

void MaxAdManagerNefta::LoadOne(Format& format, std::optional<AdRequest>& request, AdState otherState) {
    if (!request || request->State != AdState::Idle) {
        return;
    }
    // The insight path is open only while the other unit is not on it, which keeps the two units
    // from asking with the same insight at once.
    if (otherState != AdState::LoadingWithInsights) {
        LoadWithInsights(format, *request);
    } else if (format.firstResponseReceived) {
        LoadWithoutInsights(format, *request);
    }
    // Otherwise it waits: the other unit's first answer retries both.
}

void MaxAdManagerNefta::LoadWithInsights(Format& format, AdRequest& request) {
    // Set before asking, because OnInsights drops answers for units in any other state and the
    // answer may come before GetInsights returns. The state also stays through the mediation load
    // that follows, so it covers the whole attempt.
    request.State = AdState::LoadingWithInsights;
    (format.rewarded ? _rewardedLoadState : _interstitialLoadState) = LoadState::Loading;
    const bool rewarded = format.rewarded;
    // The callback carries two flags instead of a pointer into this object. OnInsights looks the
    // slot up again, and the weak check on `self` covers an answer that arrives after the adapter
    // is gone.
    const bool unitA = &request == &*format.a;
    const Engine::Ref<MaxAdManagerNefta> self(this);
    const bool asked = Guarded("GetInsights", [&] {
        NeftaSdk().GetInsights(
            rewarded ? INeftaSdk::INSIGHT_REWARDED : INeftaSdk::INSIGHT_INTERSTITIAL, request.Insight,
            [self, rewarded, unitA](const NeftaInsights& insights) {
                if (MaxAdManagerNefta* adapter = self.Get()) {
                    adapter->OnInsights(rewarded, unitA, insights);
                }
            },
            TIMEOUT_IN_SECONDS);
    });
    // A request that threw is handled like an answer without an insight, so the unit still gets
    // its retry and the other unit is still released.
    if (!asked) {
        OnInsights(rewarded, unitA, NeftaInsights{});
    }
}

void MaxAdManagerNefta::OnInsights(bool rewarded, bool unitA, const NeftaInsights& insights) {
    Format& format = rewarded ? _rewarded : _interstitial;
    std::optional<AdRequest>& slot = unitA ? format.a : format.b;
    // An answer for a unit that has moved on in the meantime is ignored, so it cannot start a
    // second load.
    if (!slot || slot->State != AdState::LoadingWithInsights) {
        return;
    }
    AdRequest& request = *slot;
    const std::optional<NeftaAdInsight>& insight = rewarded ? insights.Rewarded : insights.Interstitial;
    Engine::Log::Info(std::string(PREFIX) + Word(rewarded) + " Insights received for " + request.Name + ": " +
                      (insight ? "floor " + FloorText(insight->FloorPrice) : std::string("none")));
    // A missing insight counts as a failed attempt. This unit keeps its state until its timer
    // fires, while the other one, if Idle, can load without insights straight away. The response
    // flag must be set before RetryBoth, since a waiting unit is held back by it.
    if (!insight) {
        ++request.ConsecutiveAdFails;
        ScheduleUnitRetry(format, request);
        format.firstResponseReceived = true;
        RetryBoth(format);
        return;
    }
    // Kept on the unit until a load succeeds, so after a failed load the next GetInsights passes
    // it along as the previous insight.
    request.Insight = insight;
    const std::string floor = FloorText(insight->FloorPrice);
    // Both parameters must be in place before RequestLoad, as they are meant for that load.
    // Automatic retries are switched off here because ScheduleUnitRetry does the timing for this
    // unit.
    SetUnitParameter(format, request.AdUnitId, DISABLE_AUTO_RETRIES_KEY, "true");
    SetUnitParameter(format, request.AdUnitId, BID_FLOOR_KEY, floor);
    Guarded("OnExternalMediationRequest", [&] {
        NeftaSdk().OnExternalMediationRequest(
            rewarded ? INeftaSdk::AD_TYPE_REWARDED : INeftaSdk::AD_TYPE_INTERSTITIAL, request.AdUnitId,
            insight, -1.0);
    });
    Engine::Log::Info(std::string(PREFIX) + "Loading " + Word(rewarded) + " " + request.Name +
                      " as Optimized with floor: " + floor);
    RequestLoad(format, request);
}

void MaxAdManagerNefta::LoadWithoutInsights(Format& format, AdRequest& request) {
    request.State = AdState::Loading;
    (format.rewarded ? _rewardedLoadState : _interstitialLoadState) = LoadState::Loading;
    // Both values are written again even though no floor is wanted, because the same unit may have
    // received "true" and a floor from an earlier insight load.
    SetUnitParameter(format, request.AdUnitId, DISABLE_AUTO_RETRIES_KEY, "false");
    SetUnitParameter(format, request.AdUnitId, BID_FLOOR_KEY, "");
    Guarded("OnExternalMediationRequest", [&] {
        NeftaSdk().OnExternalMediationRequest(
            format.rewarded ? INeftaSdk::AD_TYPE_REWARDED : INeftaSdk::AD_TYPE_INTERSTITIAL, request.AdUnitId,
            std::nullopt, -1.0);
    });
    Engine::Log::Info(std::string(PREFIX) + "Loading " + Word(format.rewarded) + " " + request.Name +
                      " as Default");
    RequestLoad(format, request);
}

void MaxAdManagerNefta::RequestLoad(Format& format, const AdRequest& request) {
    const std::string id = request.AdUnitId;
    const bool requested = Guarded("Load", [&] {
        if (format.rewarded) {
            Sdk().LoadRewardedAd(id);
        } else {
            Sdk().LoadInterstitial(id);
        }
    });
    // A refused load takes the same road as a failure event, so it is reported, counted and
    // retried. Without this the unit would stay in a loading state with nothing left to move it
    // on.
    if (!requested) {
        OnFailed(format, id, MaxErrorInfo{});
    }
}

void MaxAdManagerNefta::SetUnitParameter(const Format& format, const std::string& adUnitId,
                                         const std::string& key, const std::string& value) {
    Guarded("SetExtraParameter", [&] {
        if (format.rewarded) {
            Sdk().SetRewardedAdExtraParameter(adUnitId, key, value);
        } else {
            Sdk().SetInterstitialExtraParameter(adUnitId, key, value);
        }
    });
}

void MaxAdManagerNefta::OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    MaxAdManager::OnInterstitialLoadedEvent(adUnitId, adInfo);
    OnLoaded(_interstitial, adUnitId, adInfo);
}

void MaxAdManagerNefta::OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    MaxAdManager::OnRewardedAdLoadedEvent(adUnitId, adInfo);
    OnLoaded(_rewarded, adUnitId, adInfo);
}

// The base handler is left out on purpose of design: it would add its own doubling delay on top of
// the unit's timer. For rewarded it would also answer a pending caller with FailedToLoad, although
// the failing unit may not be the one being shown.
void MaxAdManagerNefta::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                                      const MaxErrorInfo& errorInfo) {
    OnFailed(_interstitial, adUnitId, errorInfo);
}

void MaxAdManagerNefta::OnRewardedAdFailedToLoadEvent(const std::string& adUnitId,
                                                      const MaxErrorInfo& errorInfo) {
    OnFailed(_rewarded, adUnitId, errorInfo);
}

void MaxAdManagerNefta::OnLoaded(Format& format, const std::string& adUnitId, const MaxAdInfo& adInfo) {
    Guarded("OnExternalMediationRequestLoaded", [&] { NeftaSdk().OnExternalMediationRequestLoaded(adInfo); });
    AdRequest* request = Matching(format, adUnitId);
    if (request != nullptr) {
        // Success closes the attempt: the next request starts with no previous insight and a
        // failure count of zero. The revenue is kept for Select, which compares the two units by
        // it.
        request->Insight.reset();
        request->ConsecutiveAdFails = 0;
        request->State = AdState::Ready;
        request->Revenue = adInfo.Revenue;
    }
    format.firstResponseReceived = true;
    Engine::Log::Info(std::string(PREFIX) + Word(format.rewarded) + " Loaded - " +
                      (request != nullptr ? request->Name : std::string("?")) +
                      ", Revenue: " + InvariantNumber(adInfo.Revenue) + ", Network: " + adInfo.NetworkName);
    // The other unit may have been waiting for this first response, or may now take the insight
    // path that this unit has just left.
    RetryBoth(format);
}

void MaxAdManagerNefta::OnFailed(Format& format, const std::string& adUnitId, const MaxErrorInfo& errorInfo) {
    Guarded("OnExternalMediationRequestFailed",
            [&] { NeftaSdk().OnExternalMediationRequestFailed(adUnitId, errorInfo); });
    AdRequest* request = Matching(format, adUnitId);
    Engine::Log::Error(std::string(PREFIX) + Word(format.rewarded) + " Load Failed - " +
                       (request != nullptr ? request->Name : std::string("?")) + ": " + errorInfo.Message);
    // The unit's state is left as it was, so RetryBoth below passes it over and starts only the
    // other unit if that one is Idle. This unit becomes Idle again when its timer fires.
    if (request != nullptr) {
        ++request->ConsecutiveAdFails;
        ScheduleUnitRetry(format, *request);
    }
    format.firstResponseReceived = true;
    RetryBoth(format);
}

void MaxAdManagerNefta::ScheduleUnitRetry(Format& format, AdRequest& request) {
    constexpr int LAST = static_cast<int>(std::size(RETRY_DELAYS)) - 1;
    // Callers raise the count first, so a first failure reads entry 1 of the table. The clamp
    // keeps long runs of failures on the last entry: with LAST = 4, a count of 9 would read entry
    // 4.
    const float delay = RETRY_DELAYS[std::clamp(request.ConsecutiveAdFails, 0, LAST)];
    Engine::Log::Info(std::string(PREFIX) + "Scheduling " + Word(format.rewarded) + " " + request.Name +
                      " retry in " + InvariantNumber(delay) + "s");
    const bool rewarded = format.rewarded;
    const bool unitA = &request == &*format.a;
    // On the shared host, which outlives this adapter: the retry checks that the adapter is still here.
    const Engine::Ref<MaxAdManagerNefta> self(this);
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(
        delay,
        [self, rewarded, unitA] {
            MaxAdManagerNefta* adapter = self.Get();
            if (adapter == nullptr) {
                return;
            }
            Format& owner = rewarded ? adapter->_rewarded : adapter->_interstitial;
            std::optional<AdRequest>& slot = unitA ? owner.a : owner.b;
            if (slot) {
                // LoadOne takes up only Idle units, so without this change the RetryBoth below
                // would skip the unit the timer was meant for.
                slot->State = AdState::Idle;
            }
            adapter->RetryBoth(owner);
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

// --- shows

void MaxAdManagerNefta::OnShowEnded(Format& format, const std::string& adUnitId, const char* how) {
    // Serves the close and display-failure events as well as a show call that threw. It handles
    // only the unit's state and the next load; answering the caller and restoring the sound are
    // left to the base handlers or to TryShow.
    AdRequest* request = Matching(format, adUnitId);
    Engine::Log::Info(std::string(PREFIX) + how + " - " +
                      (request != nullptr ? request->Name : std::string("?")));
    if (request != nullptr) {
        request->State = AdState::Idle;
    }
    RetryBoth(format);
}

bool MaxAdManagerNefta::IsInterstitialReady() {
    return IsSetUp(_interstitial) && Select(_interstitial) != nullptr;
}

bool MaxAdManagerNefta::IsRewardedReady() {
    return IsSetUp(_rewarded) && Select(_rewarded) != nullptr;
}

// A unit counts only if it is Ready here and the SDK still confirms it. With revenues of 0.02 for
// A and 0.05 for B it picks B; on equal revenues A wins, because the comparison is strict. The
// pointer refers to a slot of this object, and null means there is nothing to show.
MaxAdManagerNefta::AdRequest* MaxAdManagerNefta::Select(Format& format) {
    const auto usable = [&](std::optional<AdRequest>& request) {
        return request && request->State == AdState::Ready && IsUnitReady(format, *request);
    };
    const bool a = usable(format.a);
    const bool b = usable(format.b);
    if (a && b) {
        return format.b->Revenue > format.a->Revenue ? &*format.b : &*format.a;
    }
    return a ? &*format.a : b ? &*format.b : nullptr;
}

// The result tells who answers the caller. False means keepPending has not run, so the caller's
// callback is untouched and the show method answers it. True means the callback was moved into the
// member, even if the SDK then refused the show, in which case it has already been answered here.
bool MaxAdManagerNefta::TryShow(Format& format, AdRequest& request,
                                const std::function<void()>& keepPending) {
    request.Revenue = 0.0;
    if (!IsUnitReady(format, request)) {
        // Idle makes the unit eligible for the RetryBoth that the show methods run after a false
        // result.
        request.State = AdState::Idle;
        return false;
    }
    request.State = AdState::Shown;
    Engine::Log::Info(std::string(PREFIX) + "Showing " + Word(format.rewarded) + " " + request.Name);
    // Runs before the SDK call so that an event raised during the call finds the callback in
    // place.
    keepPending();
    const std::string id = request.AdUnitId;
    if (format.rewarded) {
        // Rewarded sound is muted by the base handler once the advertisement is displayed, so a
        // refusal here has no mute to undo. The interstitial branch mutes ahead of its call and
        // must unmute when that call fails.
        if (!Guarded("ShowRewardedAd", [&] { Sdk().ShowRewardedAd(id); })) {
            OnShowEnded(format, id, "ShowRewardedAd");
            AnswerRewarded(RewardedAdResult::FailedToDisplay);
        }
    } else {
        SetMuted(true);
        if (!Guarded("ShowInterstitial", [&] { Sdk().ShowInterstitial(id); })) {
            OnShowEnded(format, id, "ShowInterstitial");
            SetMuted(false);
            AnswerInterstitial(false);
        }
    }
    return true;
}

void MaxAdManagerNefta::ShowInterstitial(InterstitialCallback onComplete) {
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info(std::string(PREFIX) + "ShowInterstitial() --> Not initialized!");
        AnswerIfSet(onComplete, false);
        return;
    }
    if (!IsSetUp(_interstitial)) {
        // The base set-up ends in the virtual LoadInterstitial, which brings it back to the
        // two-unit loading above. The show itself is answered false without waiting for that load.
        InitializeInterstitialAds();
        AnswerIfSet(onComplete, false);
        return;
    }
    if (IsInterstitialReady()) {
        AdRequest* selected = Select(_interstitial);
        if (selected != nullptr &&
            TryShow(_interstitial, *selected, [&] { _interstitialShown = std::move(onComplete); })) {
            return;
        }
        // Still valid to use, since a false TryShow has not moved the callback. The unit it turned
        // Idle is loaded again right after the answer.
        AnswerIfSet(onComplete, false);
        RetryBoth(_interstitial);
        return;
    }
    LoadInterstitial();
    AnswerIfSet(onComplete, false);
}

void MaxAdManagerNefta::ShowRewardedAd(RewardedCallback rewardedAdCallback) {
    // The base close handler reads this flag to tell a cancelled show from a rewarded one, so it
    // has to be cleared here as well.
    _isRewarded = false;
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info(std::string(PREFIX) + "ShowRewardedAd() --> Not initialized!");
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotInitialized);
        return;
    }
    if (!IsSetUp(_rewarded)) {
        InitializeRewardedAds();
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotInitialized);
        return;
    }
    // The same sequence as for interstitials, with NotLoaded as the answer both when no unit is
    // usable and when the chosen one stops being ready before its show.
    if (IsRewardedReady()) {
        AdRequest* selected = Select(_rewarded);
        if (selected != nullptr &&
            TryShow(_rewarded, *selected, [&] { _rewardedAdCallback = std::move(rewardedAdCallback); })) {
            return;
        }
        AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotLoaded);
        RetryBoth(_rewarded);
        return;
    }
    LoadRewardedAd();
    AnswerIfSet(rewardedAdCallback, RewardedAdResult::NotLoaded);
}

}  // namespace Plumwick::Ads
