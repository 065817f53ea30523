/*
 * Loads, shows and reloads AdMob interstitial, rewarded and banner ads. Init starts the SDK, and
 * its answer leads to OnSdkInitialized, which requests the first ad of each kind. SDK callbacks do
 * not touch the manager directly: they post an action through the thread dispatcher, and that
 * action moves the load state, raises events and answers the caller. A load state per ad keeps a
 * second request out while one is loading, waiting for a retry or loaded. Show calls need a
 * finished start-up, and a finished or failed show requests the next ad before it answers.
 */
#include "game/ads/AdMobManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Utilities/CoroutineManager.h"
#include "core/Utilities/ThreadDispatcher.h"
#include "core/Utilities/TimeHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobSdk.h"
#include "game/ads/AdText.h"

namespace Plumwick::Ads {
namespace {

using KerboStudio::KerboLibs::Utilities::CoroutineManager;
using KerboStudio::KerboLibs::Utilities::CoroutineManagerExtensions;
using KerboStudio::KerboLibs::Utilities::ThreadDispatcher;
using KerboStudio::KerboLibs::Utilities::TimeHelper;

// The amount is printed as the SDK gives it, with no scaling: "Banner view", 1250 and "USD" give
// "Banner view paid 1250 USD."
std::string PaidLine(const char* what, const AdMobAdValue& value) {
    return std::string(what) + " paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".";
}

void LogCaught(const char* method, const std::exception& error) {
    Engine::Log::Error(std::string(method) + "() --> " + Engine::Log::FullText(error));
}

}  // namespace

AdMobManager::AdMobManager() = default;
// Copies the component base alone. The copy's own fields start from their defaults, so it shares
// no ad, callback or rewarded element with `other`; the elements are uniquely owned and refer to
// their parent, so they could not be copied along.
AdMobManager::AdMobManager(const AdMobManager& other) : Engine::Component(other) {}
AdMobManager::~AdMobManager() = default;

std::string AdMobManager::BannerAdUnitId() const {
    return AdManagerSettings::Current().AdMobBannerAdUnitId();
}

std::string AdMobManager::InterstitialAdUnitId() const {
    return AdManagerSettings::Current().AdMobInterstitialAdUnitId();
}

// Gives the configured ids without empty and repeated ones, or null when none is left. The list is
// built once and then reused, so later changes to the settings do not reach it. For example, {"a",
// "", "a", "b"} logs errors for elements 1 and 2 and gives {"a", "b"}.
const std::vector<std::string>* AdMobManager::RewardedAdUnitIds() {
    if (_isAdMobRewardedAdUnitListCreated) {
        return _tempAdMobRewardedAdUnitIds.empty() ? nullptr : &_tempAdMobRewardedAdUnitIds;
    }
    const std::vector<std::string> configured = AdManagerSettings::Current().AdMobRewardedAdUnitIds();
    if (configured.empty()) {
        Engine::Log::Error("AdMobRewardedAdUnitIds is EMPTY");
        // Returns before the list is marked as created, so the next call reads the settings again.
        return nullptr;
    }
    for (size_t i = 0; i < configured.size(); ++i) {
        const std::string& id = configured[i];
        if (id.empty()) {
            Engine::Log::Error("adMobAndroidRewardedAdUnitIds " + std::to_string(i) +
                               ". Element is EMPTY!!!");
        } else if (std::find(_tempAdMobRewardedAdUnitIds.begin(), _tempAdMobRewardedAdUnitIds.end(), id) !=
                   _tempAdMobRewardedAdUnitIds.end()) {
            Engine::Log::Error("adMobAndroidRewardedAdUnitIds " + std::to_string(i) +
                               ". Element is used BEFORE!!!");
        } else {
            _tempAdMobRewardedAdUnitIds.push_back(id);
        }
    }
    // Set even if each configured id was rejected; later calls then return null at the top without
    // logging the same errors again.
    _isAdMobRewardedAdUnitListCreated = true;
    if (_tempAdMobRewardedAdUnitIds.empty()) {
        Engine::Log::Error("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
        return nullptr;
    }
    return &_tempAdMobRewardedAdUnitIds;
}

bool AdMobManager::IsGateBlocked(const char* adType, int index) const {
    return AdBlockHelper::IsAdTypeBlocked(AdConstants::Admob, adType, index);
}

// Makes the bridge from SDK callbacks to this manager. It holds a Ref instead of a raw pointer and
// resolves it when the dispatched action runs, so an action that finds no manager is dropped.
// Handlers copy what they need into the action, because it runs after the SDK call has returned.
AdMobManager::Poster AdMobManager::MainThreadPoster() {
    return [self = Engine::Ref<AdMobManager>(this)](std::function<void(AdMobManager&)> action) {
        ThreadDispatcher::AddAction([self, action = std::move(action)] {
            if (AdMobManager* manager = self.Get()) {
                action(*manager);
            }
        });
    };
}

// Runs `action` once after a wait measured in unscaled time, in a coroutine started on this
// component. Callers capture a raw `this`, so the action must not outlive the manager or, for a
// rewarded element, the element.
void AdMobManager::RunAfter(float seconds, std::function<void()> action) {
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(seconds, std::move(action), {},
                                              TimeHelper::UnscaledDeltaTimeFunc()),
        Engine::Ref<Engine::Component>(this));
}

// --- start-up

void AdMobManager::Init(BannerPosition bannerViewPosition, bool initializeBannerView,
                        bool initializeInterstitialAd) {
    // A blocked gate leaves the state at NotInitialized, so Init can be called again later. Once
    // past this check, further calls return here.
    if (_initializationState != InitState::NotInitialized || IsGateBlocked(AdConstants::All)) {
        return;
    }
    _initializationState = InitState::Initializing;
    _bannerViewPosition = bannerViewPosition;
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    try {
        IAdMobSdk& sdk = AdMobSdk();
        // Both options are set before Initialize, so they are in place when the SDK starts.
        sdk.SetiOSAppPauseOnBackground(true);
        sdk.SetRequestConfiguration(AdMobRequestConfiguration{TagForChildDirectedTreatment::Unspecified});
        sdk.Initialize(
            [post = MainThreadPoster()] { post([](AdMobManager& manager) { manager.OnSdkInitialized(); }); });
    } catch (const std::exception& error) {
        LogCaught("Init", error);
    }
}

void AdMobManager::OnSdkInitialized() {
    // A repeated SDK answer stops here; running on would add a second set of rewarded elements and
    // break the match between index and position.
    if (_initializationState != InitState::Initializing) {
        return;
    }
    // The state changes before the requests and before the Initialized event, so a subscriber can
    // already call the show methods.
    _initializationState = InitState::Initialized;
    RequestBanner(_bannerViewPosition);
    RequestInterstitialAd();
    if (const std::vector<std::string>* ids = RewardedAdUnitIds()) {
        Engine::Log::Info("Rewarded IDs Size : " + std::to_string(ids->size()));
        // Elements are numbered from 1 by their place in the filtered list: {"a", "", "b"} gives
        // "a" index 1 and "b" index 2. Callbacks find an element again at index - 1, so the list
        // must not be reordered or shortened while ads are in use.
        for (size_t i = 0; i < ids->size(); ++i) {
            _rewardedAdElements.push_back(
                std::make_unique<RewardedAdElement>(*this, (*ids)[i], static_cast<int>(i) + 1));
        }
        // Requests start after the whole list is built, so an event raised by an early load or
        // failure finds the other elements present.
        for (const auto& element : _rewardedAdElements) {
            element->RequestRewardedAd();
        }
    }
    Initialized.Invoke();
}

void AdMobManager::OnDestroy() {
    // A callback still waiting is dropped without an answer. Emptying the handlers stops the ad
    // objects from posting further events to this manager.
    _interstitialAdCallback = {};
    if (_interstitialAd) {
        _interstitialAd->SetHandlers({});
    }
    if (_bannerView) {
        _bannerView->SetHandlers({});
    }
    // Elements unsubscribe their advertisements as they go.
    _rewardedAdElements.clear();
}

// --- interstitial

void AdMobManager::RequestInterstitialAd() {
    // The checks run from outside in: gate, unit id, the switch from Init, then the load state.
    // Leaving at one of them changes nothing, so the call can be repeated freely.
    if (IsGateBlocked(AdConstants::Inter)) {
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        Engine::Log::Info(
            "AdMobManager --> RequestInterstitialAd() --> AdMobInterstitialAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeInterstitialAd) {
        Engine::Log::Info(
            "AdMobManager --> RequestInterstitialAd() --> AdmobInitializeInterstitial is : False");
        return;
    }
    if (_interstitialLoadState != LoadState::NotLoaded) {
        return;
    }
    // Set before the SDK is called, so a second request returns above. It stays Loading through a
    // failed load and its retry wait.
    _interstitialLoadState = LoadState::Loading;
    try {
        if (_interstitialAd) {
            Engine::Log::Info("Destroying interstitial ad.");
            // Handlers go first, so that destroying the old ad cannot raise an event that would be
            // taken for one of the new ad.
            _interstitialAd->SetHandlers({});
            _interstitialAd->Destroy();
            _interstitialAd.reset();
        }
        Engine::Log::Info("Loading interstitial ad.");
        AdMobSdk().LoadInterstitialAd(id, [post = MainThreadPoster()](std::shared_ptr<IAdMobFullScreenAd> ad,
                                                                      std::optional<AdMobAdError> error) {
            // Worked out before `ad` is moved into the action, since the pointer is empty after
            // that. A missing ad counts as a failure even without an error, because the success
            // path uses it at once.
            const bool failed = error.has_value() || !ad;
            post([ad = std::move(ad), failed](AdMobManager& manager) {
                manager.OnInterstitialLoaded(ad, failed);
            });
        });
    } catch (const std::exception& error) {
        Engine::Log::Error("RequestInterstitialAd() --> " + Engine::Log::FullText(error));
        // A refused load is retried like a failed one, so the unit does not stay Loading.
        OnInterstitialLoaded(nullptr, true);
    }
}

void AdMobManager::OnInterstitialLoaded(std::shared_ptr<IAdMobFullScreenAd> ad, bool failed) {
    if (!failed) {
        Engine::Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
        _interstitialAd = std::move(ad);
        const Poster post = MainThreadPoster();
        AdMobFullScreenHandlers handlers;
        handlers.OnAdFullScreenContentOpened = [] {};
        handlers.OnAdFullScreenContentClosed = [post] {
            post([](AdMobManager& manager) { manager.OnInterstitialClosed(); });
        };
        handlers.OnAdFullScreenContentFailed = [post](const AdMobAdError& error) {
            // The text is copied, as `error` is a reference that may be gone when the action runs.
            post([message = error.Message](AdMobManager& manager) {
                manager.OnInterstitialFailedToShow(message);
            });
        };
        handlers.OnAdPaid = [post](const AdMobAdValue& value) {
            post([value](AdMobManager& manager) {
                Engine::Log::Info(PaidLine("Interstitial ad", value));
                manager.InterstitialAdPaid.Invoke(value.Value, value.CurrencyCode);
            });
        };
        _interstitialAd->SetHandlers(std::move(handlers));
        // A success starts the retry count afresh, so the next failure counts as attempt 1 again.
        _retryAttemptInterstitialAd = 0;
        _interstitialLoadState = LoadState::Loaded;
        return;
    }
    ++_retryAttemptInterstitialAd;
    // The state stays Loading until the wait is over, which keeps other requests from starting a
    // load in between. It must become NotLoaded before the request, or the request would return at
    // its state check.
    RunAfter(RetryDelaySeconds(_retryAttemptInterstitialAd, INTERSTITIAL_RETRY_EXPONENT), [this] {
        _interstitialLoadState = LoadState::NotLoaded;
        RequestInterstitialAd();
    });
}

// The unit id is read from the settings in force at each call, so a loaded ad stops counting as
// ready when that id becomes empty.
bool AdMobManager::IsInterstitialReady() const {
    return !InterstitialAdUnitId().empty() && _interstitialAd && _interstitialAd->CanShowAd();
}

// Answers false at once when start-up is not done, the id is empty or no ad is ready. Otherwise
// the callback is kept, and OnInterstitialClosed or OnInterstitialFailedToShow answers it later.
void AdMobManager::ShowInterstitial(InterstitialCallback onComplete) {
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info("ShowInterstitial() --> Not initialized!");
        AnswerIfSet(onComplete, false);
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        Engine::Log::Info("AdMobManager --> ShowInterstitial() --> AdMobInterstitialAdUnitId is : " + id +
                          "!");
        AnswerIfSet(onComplete, false);
        return;
    }
    if (_interstitialAd && IsInterstitialReady()) {
        // Stored before Show, because the failure path in the catch block below takes the callback
        // from this field.
        _interstitialAdCallback = std::move(onComplete);
        try {
            _interstitialAd->Show();
        } catch (const std::exception& error) {
            LogCaught("ShowInterstitial", error);
            OnInterstitialFailedToShow(error.what());
        }
        return;
    }
    // Starts a load just from NotLoaded; during a load or a retry wait it does nothing. The caller
    // does not wait for the new ad.
    RequestInterstitialAd();
    AnswerIfSet(onComplete, false);
}

void AdMobManager::AnswerInterstitial(bool shown) {
    // The field is emptied before the call, so the callback can start another show that stores its
    // own callback here without losing it. A second answer finds the field empty and does nothing.
    if (InterstitialCallback callback = std::exchange(_interstitialAdCallback, {})) {
        callback(shown);
    }
}

void AdMobManager::OnInterstitialClosed() {
    Engine::Log::Info("Interstitial ad full screen content closed.");
    // The shown ad is used up, so the state goes back to NotLoaded to let the request through. The
    // next load starts before the caller is told, so a callback that asks for another show finds
    // that load already requested.
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    AnswerInterstitial(true);
}

void AdMobManager::OnInterstitialFailedToShow(const std::string& error) {
    Engine::Log::Error("Interstitial ad failed to open full screen content with error : " + error);
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    AnswerInterstitial(false);
}

// --- rewarded

void AdMobManager::ShowRewardedAd(RewardedCallback callback) {
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info(std::string("ShowRewardedAd() --> ") + InitStateName(_initializationState) + "!");
        AnswerIfSet(callback, RewardedAdResult::NotLoaded);
        return;
    }
    if (_rewardedAdElements.empty()) {
        Engine::Log::Info("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");
        AnswerIfSet(callback, RewardedAdResult::NotLoaded);
        return;
    }
    // Tries the elements in list order. With the first not loaded and the second ready, the first
    // requests a load, the second shows, and a third is not touched.
    for (const auto& element : _rewardedAdElements) {
        // Only the element that shows keeps the callback; the others are left with a load request.
        if (element->ShowRewardedAd(callback)) {
            return;
        }
    }
    AnswerIfSet(callback, RewardedAdResult::NotLoaded);
}

bool AdMobManager::IsRewardedReady() const {
    return std::any_of(_rewardedAdElements.begin(), _rewardedAdElements.end(),
                       [](const auto& element) { return element->IsRewardedAdReady(); });
}

// Keeps a reference to its parent, so an element must not outlive the manager. Elements live
// behind unique_ptr, so the `this` captured by delayed actions stays valid when the list grows.
AdMobManager::RewardedAdElement::RewardedAdElement(AdMobManager& parent, std::string rewardedAdUnitId,
                                                   int rewardedIndex)
    : _parent(parent), _rewardedAdUnitId(std::move(rewardedAdUnitId)), _rewardedIndex(rewardedIndex) {}

AdMobManager::RewardedAdElement::~RewardedAdElement() {
    if (_rewardedAd) {
        _rewardedAd->SetHandlers({});
    }
}

bool AdMobManager::RewardedAdElement::IsRewardedAdReady() const {
    return _rewardedAd && _rewardedAd->CanShowAd();
}

// Returns true when this element has taken over the callback, and false when the caller should try
// the next one.
bool AdMobManager::RewardedAdElement::ShowRewardedAd(RewardedCallback callback) {
    // Clears the result of the previous ad; a leftover true would make OnClosed leave out the
    // Cancelled answer.
    _isRewardedAdRewardEarned = false;
    if (_rewardedAdUnitId.empty()) {
        Engine::Log::Info(
            "AdMobManager --> ShowRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
        return false;
    }
    if (!IsRewardedAdReady()) {
        RequestRewardedAd();
        return false;
    }
    _rewardedAdCallback = std::move(callback);
    const int index = _rewardedIndex;
    try {
        _rewardedAd->Show([post = _parent.MainThreadPoster(), index](const AdMobReward& reward) {
            // Carries the index and copies of the reward, not the element or the reference. The
            // element is looked up when the action runs: index 1 is position 0.
            post([index, amount = reward.Amount, type = reward.Type](AdMobManager& manager) {
                manager._rewardedAdElements[static_cast<size_t>(index - 1)]->OnRewardGranted(amount, type);
            });
        });
    } catch (const std::exception& error) {
        LogCaught("ShowRewardedAd", error);
        OnFailedToShow(error.what());
    }
    // True also after a throw, since OnFailedToShow has then answered. Returning false would make
    // the manager try another element for a request that is already finished.
    return true;
}

void AdMobManager::RewardedAdElement::RequestRewardedAd() {
    // The gate gets the index counted from 1, so single rewarded units can be blocked while others
    // go on loading.
    if (_parent.IsGateBlocked(AdConstants::Rewarded, _rewardedIndex)) {
        return;
    }
    if (_rewardedAdUnitId.empty()) {
        Engine::Log::Info(
            "AdMobManager --> RequestRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
        return;
    }
    if (_rewardedLoadState != LoadState::NotLoaded) {
        return;
    }
    _rewardedLoadState = LoadState::Loading;
    try {
        DestroyAd();
        Engine::Log::Info("Loading rewarded ad.");
        const int index = _rewardedIndex;
        AdMobSdk().LoadRewardedAd(_rewardedAdUnitId, [post = _parent.MainThreadPoster(), index](
                                                         std::shared_ptr<IAdMobFullScreenAd> ad,
                                                         std::optional<AdMobAdError> error) {
            const bool failed = error.has_value() || !ad;
            post([index, ad = std::move(ad), failed](AdMobManager& manager) {
                manager._rewardedAdElements[static_cast<size_t>(index - 1)]->OnLoaded(ad, failed);
            });
        });
    } catch (const std::exception& error) {
        Engine::Log::Error("RequestRewardedAd() --> " + Engine::Log::FullText(error));
        // A load refused by an exception takes the same path as one the SDK reports as failed, and
        // so gets the same delayed retry.
        OnLoaded(nullptr, true);
    }
}

void AdMobManager::RewardedAdElement::DestroyAd() {
    if (!_rewardedAd) {
        return;
    }
    Engine::Log::Info("Destroying rewarded ad.");
    _rewardedAd->SetHandlers({});
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdMobManager::RewardedAdElement::OnLoaded(std::shared_ptr<IAdMobFullScreenAd> ad, bool failed) {
    if (!failed) {
        Engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
        _rewardedAd = std::move(ad);
        const int index = _rewardedIndex;
        // Wraps an action on an element into a posted action on the manager, so the handlers below
        // share one lookup by index.
        const auto onElement = [post = _parent.MainThreadPoster(),
                                index](std::function<void(RewardedAdElement&)> action) {
            post([index, action = std::move(action)](AdMobManager& manager) {
                action(*manager._rewardedAdElements[static_cast<size_t>(index - 1)]);
            });
        };
        AdMobFullScreenHandlers handlers;
        handlers.OnAdFullScreenContentOpened = [] {};
        handlers.OnAdFullScreenContentClosed = [onElement] {
            onElement([](RewardedAdElement& element) { element.OnClosed(); });
        };
        handlers.OnAdFullScreenContentFailed = [onElement](const AdMobAdError& error) {
            onElement(
                [message = error.Message](RewardedAdElement& element) { element.OnFailedToShow(message); });
        };
        handlers.OnAdPaid = [onElement](const AdMobAdValue& value) {
            onElement([value](RewardedAdElement& element) {
                Engine::Log::Info(PaidLine("Rewarded ad", value));
                element._parent.RewardedAdPaid.Invoke(value.Value, value.CurrencyCode);
            });
        };
        _rewardedAd->SetHandlers(std::move(handlers));
        _retryAttemptRewardedAd = 0;
        _rewardedLoadState = LoadState::Loaded;
        // Raised last, when the ad, its handlers and the Loaded state are in place, so a
        // subscriber can show the ad at once.
        _parent.RewardedAdLoaded.Invoke();
        return;
    }
    ++_retryAttemptRewardedAd;
    // As with the interstitial, the state stays Loading during the wait and goes to NotLoaded just
    // before the new request.
    _parent.RunAfter(RetryDelaySeconds(_retryAttemptRewardedAd, REWARDED_RETRY_EXPONENT), [this] {
        _rewardedLoadState = LoadState::NotLoaded;
        RequestRewardedAd();
    });
    Answer(RewardedAdResult::FailedToLoad);
}

void AdMobManager::RewardedAdElement::Answer(RewardedAdResult result) {
    if (RewardedCallback callback = std::exchange(_rewardedAdCallback, {})) {
        callback(result);
    }
}

void AdMobManager::RewardedAdElement::OnRewardGranted(double amount, const std::string& type) {
    Engine::Log::Info("Rewarded ad granted a reward: " + InvariantNumber(amount) + " " + type);
    // The flag is set before the answer, so OnClosed knows that a reward came. The caller hears
    // Rewarded right away, without waiting for the ad to close.
    _isRewardedAdRewardEarned = true;
    Answer(RewardedAdResult::Rewarded);
}

void AdMobManager::RewardedAdElement::OnClosed() {
    Engine::Log::Info("HandleRewardedAdClosed() called");
    Engine::Log::Info("Rewarded Close 1 saniye bekleyecek...");
    // A reward may arrive after the close event, so the outcome is decided after a wait. If the
    // reward comes during the wait, OnRewardGranted answers Rewarded and the Cancelled branch is
    // skipped; if none comes, the flag is still false and that branch runs. The state stays Loaded
    // meanwhile, so no request replaces the ad before the decision.
    _parent.RunAfter(REWARDED_CLOSE_WAIT_SECONDS, [this] {
        Engine::Log::Info(std::string("Rewarded ad full screen content closed. : ") +
                          (_isRewardedAdRewardEarned ? "True" : "False"));
        _rewardedLoadState = LoadState::NotLoaded;
        RequestRewardedAd();
        if (!_isRewardedAdRewardEarned) {
            Answer(RewardedAdResult::Cancelled);
        }
    });
}

void AdMobManager::RewardedAdElement::OnFailedToShow(const std::string& error) {
    Engine::Log::Error("Rewarded ad failed to open full screen content with error : " + error);
    // The reset lets the request below pass its state check; without it the element would keep the
    // ad that failed.
    _rewardedLoadState = LoadState::NotLoaded;
    RequestRewardedAd();
    Answer(RewardedAdResult::FailedToDisplay);
}

// --- banner

void AdMobManager::RequestBanner(BannerPosition position) {
    if (IsGateBlocked(AdConstants::Banner)) {
        return;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        Engine::Log::Info("AdMobManager --> RequestBanner() --> AdmobBannerAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeBannerView) {
        Engine::Log::Info("AdMobManager --> RequestBanner() --> AdmobInitializeBannerView is : False");
        return;
    }
    if (_bannerInitializationState != InitState::NotInitialized) {
        return;
    }
    _bannerInitializationState = InitState::Initializing;
    DestroyBannerView();
    // Set again because DestroyBannerView puts the state back to NotInitialized when it removes an
    // old view.
    _bannerInitializationState = InitState::Initializing;
    try {
        Engine::Log::Info("Creating banner view.");
        _bannerView = AdMobSdk().CreateBannerView(id, position);
        const Poster post = MainThreadPoster();
        AdMobBannerHandlers handlers;
        handlers.OnBannerAdLoaded = [post] { post([](AdMobManager& manager) { manager.OnBannerLoaded(); }); };
        handlers.OnBannerAdLoadFailed = [post](const AdMobAdError&) {
            post([](AdMobManager& manager) { manager.OnBannerLoadFailed(); });
        };
        handlers.OnAdClicked = [post] {
            post([](AdMobManager& manager) { manager.BannerViewClicked.Invoke(); });
        };
        handlers.OnAdPaid = [post](const AdMobAdValue& value) {
            post([value](AdMobManager& manager) {
                Engine::Log::Info(PaidLine("Banner view", value));
                manager.BannerViewAdPaid.Invoke(value.Value, value.CurrencyCode);
            });
        };
        // Handlers are attached before LoadAd, so the result of this load cannot be missed.
        _bannerView->SetHandlers(std::move(handlers));
        Engine::Log::Info("Banner view created.");
        Engine::Log::Info("Loading banner ad.");
        _bannerView->LoadAd();
    } catch (const std::exception& error) {
        LogCaught("RequestBanner", error);
    }
    // Marks the end of the request, not the arrival of an ad; `_isBannerAdLoaded` tells that.
    // Events of the load are posted and handled separately.
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

void AdMobManager::OnBannerLoaded() {
    // The posted event can run after DestroyBannerView has removed the view.
    if (!_bannerView) {
        return;
    }
    Engine::Log::Info("Banner view loaded an ad with response : " + _bannerView->GetResponseInfo());
    _retryAttemptBannerView = 0;
    _isBannerAdLoaded = true;
    // A newly requested view starts with the flag false, so its ad is hidden until
    // TryShowBannerView. When the banner is already on show, a further ad loaded into it stays
    // visible.
    if (!IsBannerViewVisible) {
        _bannerView->Hide();
    }
    BannerViewLoaded.Invoke();
}

void AdMobManager::OnBannerLoadFailed() {
    _isBannerAdLoaded = false;
    ++_retryAttemptBannerView;
    BannerViewLoadFailed.Invoke();
    RunAfter(RetryDelaySeconds(_retryAttemptBannerView, BANNER_RETRY_EXPONENT), [this] {
        // Lets RequestBanner past its state check. It then replaces the old view with a new one at
        // the position kept from Init.
        _bannerInitializationState = InitState::NotInitialized;
        RequestBanner(_bannerViewPosition);
    });
}

// Returns true just when the view was told to show. A view whose ad has not loaded gives false and
// is left alone; with no view, or after DestroyBannerView, a new banner is requested and the
// answer is false for this call.
bool AdMobManager::TryShowBannerView() {
    if (_initializationState != InitState::Initialized) {
        Engine::Log::Info(std::string("AdMobManager --> TryShowBannerView() --> ") +
                          InitStateName(_initializationState) + "!");
        return false;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        Engine::Log::Info("AdMobManager --> TryShowBannerView() --> AdMobBannerAdUnitId is : " + id + "!");
        return false;
    }
    if (_bannerInitializationState != InitState::NotInitialized && _bannerView) {
        if (!_isBannerAdLoaded) {
            Engine::Log::Info("AdMobManager --> TryShowBannerView() --> Not loaded!");
            return false;
        }
        // Set before the event, so BannerViewShown subscribers already see the banner as visible.
        IsBannerViewVisible = true;
        _bannerView->Show();
        BannerViewShown.Invoke();
        return true;
    }
    RequestBanner(_bannerViewPosition);
    return false;
}

void AdMobManager::HideBannerView() {
    // Keeps the view and its loaded ad, so TryShowBannerView can bring it back without a new load.
    // Does nothing when the banner is not visible.
    if (_bannerView && IsBannerViewVisible) {
        _bannerView->Hide();
        IsBannerViewVisible = false;
    }
}

void AdMobManager::DestroyBannerView() {
    _retryAttemptBannerView = 0;
    // The flags are cleared even without a view, while BannerAdDestroyed is raised just when one
    // was removed.
    _isBannerAdLoaded = false;
    IsBannerViewVisible = false;
    if (!_bannerView) {
        return;
    }
    // Handlers are emptied before Destroy, so the old view cannot post events while it goes. The
    // state returns to NotInitialized before the event, so a subscriber can request a new banner.
    _bannerView->SetHandlers({});
    _bannerView->Destroy();
    _bannerView.reset();
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

}  // namespace Plumwick::Ads
