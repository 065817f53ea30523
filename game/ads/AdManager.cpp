/*
 * Routes interstitial, rewarded and banner requests to a mediation adapter first and to a fallback
 * adapter second. Init stores the caller's getters, creates the adapters that the settings enable
 * and subscribes to their events, which the router passes on as its own. Show requests build their
 * routes at call time, so a disabled or destroyed adapter drops out. Interstitials are also held
 * back by the getters and by a minimum interval counted from the last recorded close. Banners work
 * from a remembered wish: when no banner is ready at the request, a later load event shows it.
 */
#include "game/ads/AdManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/ads/MaxSdk.h"
#include "game/analytics/FirebaseSdk.h"
#include "game/common/RemoteConfig/FRCController.h"

namespace Plumwick::Ads {
namespace {

// Outlives a single router: the instance is a Ref that can go empty when its object is destroyed,
// while the flag and the mute hook stay until ResetForTests.
struct State {
    Engine::Ref<AdManager> instance;
    bool initialized = false;
    AdManager::AudioMuteStateSetter audioMuteStateSetter;
};

State& GetState() {
    static State state;
    return state;
}

// Kept apart from State, so ResetForTests does not clear the recorded calls.
Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("ad-mediation");
    return log;
}

// A getter that was never supplied counts as permission. RefusesIfSet is the exact opposite of
// this, and both ask the getter anew on each call.
bool AllowsOrEmpty(const AdManager::BoolGetter& getter) {
    return !getter || getter();
}

bool RefusesIfSet(const AdManager::BoolGetter& getter) {
    return getter && !getter();
}

// An adapter's show calls; one gone by the time of the call shows nothing.
template <typename Adapter>
AdNetworkRoute RouteTo(const Engine::Ref<Adapter>& adapter) {
    // The closures hold the Ref, not the adapter itself, and resolve it when the show call is
    // made. If the adapter is gone they still answer, so the routing can go on to its next step.
    return {
        [adapter](std::function<void(bool)> answer) {
            if (Adapter* network = adapter.Get()) {
                network->ShowInterstitial(std::move(answer));
            } else {
                answer(false);
            }
        },
        [adapter](std::function<void(RewardedAdResult)> answer) {
            if (Adapter* network = adapter.Get()) {
                network->ShowRewardedAd(std::move(answer));
            } else {
                answer(RewardedAdResult::FailedToDisplay);
            }
        },
    };
}

// Runs `action` on the router while it still exists.
std::function<void()> OnRouter(const Engine::Ref<AdManager>& self, void (*action)(AdManager&)) {
    // Adapters keep these handlers, so the handlers hold a Ref and do nothing once the router is
    // gone.
    return [self, action] {
        if (AdManager* router = self.Get()) {
            action(*router);
        }
    };
}

// Raises one of the router's events while the router still exists.
std::function<void()> Relay(const Engine::Ref<AdManager>& self, Engine::Event<> AdManager::*event) {
    return [self, event] {
        if (AdManager* router = self.Get()) {
            (router->*event).Invoke();
        }
    };
}

}  // namespace

void RouteInterstitial(const AdNetworkRoute& mediation, const AdNetworkRoute& fallback,
                       const std::function<void()>& onFallbackShown, std::function<void(bool)> callback) {
    // Everything is captured by value, because an adapter may answer long after this function has
    // returned and the caller's route objects are gone.
    auto showFallback = [fallback, onFallbackShown](std::function<void(bool)> answer) {
        fallback.showInterstitial([onFallbackShown, answer = std::move(answer)](bool shown) {
            // Runs before the caller's answer, so the close time is already stamped when the
            // callback hears true. It runs for the fallback only; a mediation close is reported by
            // its own hidden event.
            if (shown && onFallbackShown) {
                onFallbackShown();
            }
            AnswerIfSet(answer, shown);
        });
    };
    if (mediation.showInterstitial) {
        mediation.showInterstitial([fallbackUsable = static_cast<bool>(fallback.showInterstitial),
                                    showFallback, callback = std::move(callback)](bool shown) mutable {
            // With a usable fallback, a mediation answer of false is not passed on: the caller
            // hears only the fallback's result. The callback is moved away here, so the adapter
            // must answer no more than once.
            if (!shown && fallbackUsable) {
                showFallback(std::move(callback));
                return;
            }
            AnswerIfSet(callback, shown);
        });
        return;
    }
    if (fallback.showInterstitial) {
        showFallback(std::move(callback));
        return;
    }
    // With neither route available the caller still gets an answer, false.
    AnswerIfSet(callback, false);
}

void RouteRewarded(const AdNetworkRoute& mediation, const AdNetworkRoute& fallback,
                   std::function<void(RewardedAdResult)> onComplete) {
    if (mediation.showRewarded) {
        mediation.showRewarded([fallbackShow = fallback.showRewarded,
                                onComplete = std::move(onComplete)](RewardedAdResult result) mutable {
            // Rewarded and Cancelled end the request, so a player who cancelled is not shown a
            // second ad. Any other result, such as FailedToDisplay, moves on to the fallback,
            // whose result is then final.
            const bool final = result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled;
            if (final || !fallbackShow) {
                AnswerIfSet(onComplete, result);
                return;
            }
            fallbackShow(std::move(onComplete));
        });
        return;
    }
    if (fallback.showRewarded) {
        fallback.showRewarded(std::move(onComplete));
        return;
    }
    AnswerIfSet(onComplete, RewardedAdResult::FailedToDisplay);
}

bool IntervalPasses(double now, double lastShownTime, int interval) {
    // An interval of 0 turns the limit off, and a last time of 0.0 means no close has been
    // recorded yet. With a last time of 80 and an interval of 30, 100 is refused and 110 passes.
    if (interval == 0 || lastShownTime == 0.0) {
        return true;
    }
    return now - lastShownTime >= static_cast<double>(interval);
}

// Creates the router on first use, and again if the earlier one has been destroyed. A new router
// has no adapters until Init runs on it, so its show requests answer false or FailedToDisplay.
AdManager& AdManager::Instance() {
    State& state = GetState();
    if (AdManager* existing = state.instance.Get()) {
        return *existing;
    }
    Engine::SceneObject& object = Engine::SceneObject::Create(OBJECT_NAME);
    AdManager& router = object.AddComponent<AdManager>();
    state.instance = Engine::Ref<AdManager>(router);
    return router;
}

void AdManager::Start() {
    // The adapters are components of this same scene object, so they survive scene changes along
    // with the router.
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void AdManager::Init(std::shared_ptr<const AdManagerSettings> adManagerSettings,
                     BannerPosition bannerPosition, std::optional<Engine::Color> bannerBackgroundColor,
                     BoolGetter shouldLoadBannerViewGetter, BoolGetter shouldShowBannerViewGetter,
                     BoolGetter shouldLoadInterstitialGetter, BoolGetter shouldShowInterstitialGetter,
                     IntGetter interstitialShowIntervalGetter, AudioMuteStateSetter audioMuteStateSetter,
                     bool cmpDoNotSell) {
    State& state = GetState();
    state.initialized = true;
    // Copied rather than moved, because the parameter is still needed for the call log and for the
    // mediation adapter's Init at the end.
    state.audioMuteStateSetter = audioMuteStateSetter;
    MutableCallLog().Record("init", {{"muteHook", static_cast<bool>(audioMuteStateSetter)}});

    // Must come before the first use of Current below, which decides the adapters to create.
    AdManagerSettings::SetCurrent(std::move(adManagerSettings));
    _shouldLoadBannerViewGetter = std::move(shouldLoadBannerViewGetter);
    _shouldShowBannerViewGetter = std::move(shouldShowBannerViewGetter);
    _shouldLoadInterstitialGetter = std::move(shouldLoadInterstitialGetter);
    _shouldShowInterstitialGetter = std::move(shouldShowInterstitialGetter);
    _interstitialShowIntervalGetter = std::move(interstitialShowIntervalGetter);

    // Asked once here to tell the adapters what to set up; the show methods ask the stored getters
    // again on every request.
    const bool initializeBannerView = AllowsOrEmpty(_shouldLoadBannerViewGetter);
    const bool initializeInterstitialAd = AllowsOrEmpty(_shouldLoadInterstitialGetter);
    const AdManagerSettings& settings = AdManagerSettings::Current();

    if (settings.IsUseAdMob()) {
        AdMobManager& adMob = GetSceneObject().AddComponent<AdMobManager>();
        _adMobManager = Engine::Ref<AdMobManager>(adMob);
        // Subscribes before the adapter's Init, so events raised during Init already reach the
        // router.
        SubscribeFallback(adMob);
        // The fallback network's own position names map one to one onto ours.
        adMob.Init(bannerPosition, initializeBannerView, initializeInterstitialAd);
    }
    if (!settings.IsUseMax()) {
        return;
    }
    // The remote value is read only when the settings switch is on; both must agree.
    const bool useNefta = settings.IsNeftaActive() && Shell::FRCController::UseNefta().Value();
    // The cast gives both branches one type, so the rest of Init and the router treat either
    // variant as a plain MaxAdManager.
    MaxAdManager& max = useNefta
                            ? static_cast<MaxAdManager&>(GetSceneObject().AddComponent<MaxAdManagerNefta>())
                            : GetSceneObject().AddComponent<MaxAdManager>();
    _maxAdManager = Engine::Ref<MaxAdManager>(max);
    GetSceneObject().AddComponent<AmazonAdManager>();
    SubscribeMediation(max);
    // The interval for mediated interstitials starts when the ad is hidden, not when it is
    // requested or shown.
    Keep(MaxSdk().Interstitial.OnAdHiddenEvent.Listen(
        [self = Engine::Ref<AdManager>(this)](const std::string&, const MaxAdInfo&) {
            if (AdManager* router = self.Get()) {
                router->OnInterstitialAdClosed();
            }
        }));
    // Init runs only once consent has been settled, so the consent answer is yes here.
    max.Init(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
             std::move(audioMuteStateSetter), true, cmpDoNotSell);
}

void AdManager::SubscribeFallback(AdMobManager& adapter) {
    const Engine::Ref<AdManager> self(this);
    // The settings are checked when the event arrives, not at subscription, so a change of the
    // current settings takes effect on handlers already in place.
    adapter.Initialized.Subscribe(OnRouter(self, [](AdManager& router) {
        if (AdManagerSettings::Current().IsUseAdMob()) {
            router.AdMobInitialized.Invoke();
        }
    }));
    adapter.BannerViewLoaded.Subscribe(
        OnRouter(self, [](AdManager& router) { router.OnAdMobBannerLoaded(); }));
    adapter.BannerViewLoadFailed.Subscribe(OnRouter(self, [](AdManager& router) {
        // The general failure event is raised whatever the settings say; only the network's own
        // event depends on them.
        router.AnyBannerAdLoadFailed.Invoke();
        if (AdManagerSettings::Current().IsUseAdMob()) {
            router.AdMobBannerAdLoadFailed.Invoke();
        }
    }));
    adapter.BannerViewShown.Subscribe(Relay(self, &AdManager::BannerAdShown));
    adapter.BannerViewClicked.Subscribe(Relay(self, &AdManager::BannerAdClicked));
    adapter.RewardedAdLoaded.Subscribe(Relay(self, &AdManager::RewardedAdLoaded));
    // One handler serves banner, interstitial and rewarded payments, so AdMobAdPaid does not tell
    // its listeners which format was paid.
    auto paid = [self](int64_t value, const std::string& currency) {
        if (AdManager* router = self.Get()) {
            router->AdMobAdPaid.Invoke(value, currency);
        }
    };
    adapter.BannerViewAdPaid.Subscribe(paid);
    adapter.InterstitialAdPaid.Subscribe(paid);
    adapter.RewardedAdPaid.Subscribe(paid);
}

void AdManager::SubscribeMediation(MaxAdManager& adapter) {
    const Engine::Ref<AdManager> self(this);
    adapter.Initialized.Subscribe(OnRouter(self, [](AdManager& router) {
        if (AdManagerSettings::Current().IsUseMax()) {
            router.MaxAdInitialized.Invoke();
        }
    }));
    adapter.AdRevenuePaid.Subscribe([self](const std::string& adUnitId, const MaxAdInfo& adInfo) {
        if (AdManager* router = self.Get()) {
            router->OnMaxAdRevenuePaid(adUnitId, adInfo);
        }
    });
    adapter.BannerAdLoaded.Subscribe(OnRouter(self, [](AdManager& router) { router.OnMaxBannerLoaded(); }));
    adapter.BannerAdLoadFailed.Subscribe(OnRouter(self, [](AdManager& router) {
        router.AnyBannerAdLoadFailed.Invoke();
        if (AdManagerSettings::Current().IsUseMax()) {
            router.MaxBannerAdLoadFailed.Invoke();
        }
    }));
    adapter.BannerAdShown.Subscribe(OnRouter(self, [](AdManager& router) {
        // The fallback banner is hidden first, so listeners of BannerAdShown run after the change
        // of banners.
        router.OnMaxBannerShown();
        router.BannerAdShown.Invoke();
    }));
    adapter.BannerAdClicked.Subscribe(Relay(self, &AdManager::BannerAdClicked));
    adapter.RewardedAdLoaded.Subscribe(Relay(self, &AdManager::RewardedAdLoaded));
}

AdNetworkRoute AdManager::MediationRoute() {
    // An empty route stands for "not available": RouteInterstitial and RouteRewarded test its
    // functions before calling them.
    return CanUseMax() ? RouteTo(_maxAdManager) : AdNetworkRoute{};
}

AdNetworkRoute AdManager::FallbackRoute() {
    return CanUseAdMob() ? RouteTo(_adMobManager) : AdNetworkRoute{};
}

void AdManager::ShowInterstitial(InterstitialCallback interstitialCallback) {
    // A refusal by a getter or the interval is answered at once with false, without asking any
    // adapter.
    if (!ShouldShowInterstitial()) {
        AnswerIfSet(interstitialCallback, false);
        return;
    }
    const Engine::Ref<AdManager> self(this);
    RouteInterstitial(
        MediationRoute(), FallbackRoute(),
        [self] {
            if (AdManager* router = self.Get()) {
                router->StampInterstitialClosed();
            }
        },
        std::move(interstitialCallback));
}

Engine::Task<bool> AdManager::ShowInterstitialAsync() {
    Engine::TaskCompletionSource<bool> source;
    // The lambda keeps its own copy of the source, so the task can be completed after this method
    // has returned.
    ShowInterstitial([source](bool shown) { source.TrySetResult(shown); });
    return source.GetTask();
}

void AdManager::ShowRewardedAd(RewardedCallback onComplete) {
    // Rewarded ads pass no getter and no interval; those limits apply to interstitials only.
    RouteRewarded(MediationRoute(), FallbackRoute(), std::move(onComplete));
}

Engine::Task<RewardedAdResult> AdManager::ShowRewardedAdAsync() {
    Engine::TaskCompletionSource<RewardedAdResult> source;
    ShowRewardedAd([source](RewardedAdResult result) { source.TrySetResult(result); });
    return source.GetTask();
}

bool AdManager::ShouldShowInterstitial() {
    if (RefusesIfSet(_shouldLoadInterstitialGetter) || RefusesIfSet(_shouldShowInterstitialGetter)) {
        return false;
    }
    // Without an interval getter there is no minimum gap between interstitials.
    if (!_interstitialShowIntervalGetter) {
        return true;
    }
    return IntervalPasses(Engine::Time::RealtimeSinceStartupAsDouble(), _lastInterstitialShownTime,
                          _interstitialShowIntervalGetter());
}

bool AdManager::IsInterstitialAdReady() {
    // Includes the getters and the interval, so false can also mean "not allowed now" although an
    // ad is loaded.
    if (!ShouldShowInterstitial()) {
        return false;
    }
    return (CanUseMax() && _maxAdManager->IsInterstitialReady()) ||
           (CanUseAdMob() && _adMobManager->IsInterstitialReady());
}

bool AdManager::IsRewardedAdReady() {
    return (CanUseMax() && _maxAdManager->IsRewardedReady()) ||
           (CanUseAdMob() && _adMobManager->IsRewardedReady());
}

void AdManager::StampInterstitialClosed() {
    // Stamped before the event, so a listener that asks ShouldShowInterstitial already meets the
    // new interval.
    _lastInterstitialShownTime = Engine::Time::RealtimeSinceStartupAsDouble();
    InterstitialAdClosed.Invoke();
}

void AdManager::OnInterstitialAdClosed() {
    if (AdManagerSettings::Current().IsUseMax()) {
        StampInterstitialClosed();
    }
}

void AdManager::OnMaxAdRevenuePaid(const std::string&, const MaxAdInfo& adInfo) {
    if (AdManagerSettings::Current().IsUseMax()) {
        // An analytics failure is logged and goes no further, so MaxAdRevenuePaid below is still
        // raised.
        try {
            const std::vector<Analytics::AnalyticsParameter> parameters{
                {"ad_platform", "AppLovin"},
                {"ad_source", adInfo.NetworkName},
                {"ad_unit_name", adInfo.AdUnitIdentifier},
                {"ad_format", adInfo.AdFormat},
                {"value", adInfo.Revenue},
                {"currency", "USD"},
            };
            Analytics::FirebaseSdk::Analytics().LogEvent("ad_impression", parameters);
        } catch (const std::exception& error) {
            Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("AdManager", "OnMaxAdRevenuePaid",
                                                                     Engine::Log::FullText(error))
                                   .ToString());
        }
    }
    // Raised whether or not the settings enable the network; only the analytics event depends on
    // them.
    MaxAdRevenuePaid.Invoke();
}

void AdManager::ShowBanner() {
    // A standing wish makes a second call do nothing until HideBanner or DestroyBanner clears it.
    if (RefusesIfSet(_shouldLoadBannerViewGetter) || RefusesIfSet(_shouldShowBannerViewGetter) ||
        IsBannerViewVisible || ShouldDisplayBannerView) {
        return;
    }
    // Remembers the wish even if neither network has a banner ready; the load handlers read it and
    // show the banner once one arrives.
    ShouldDisplayBannerView = true;
    // The fallback is tried only when mediation shows nothing, so one request does not put up two
    // banners.
    IsBannerViewVisible = (CanUseMax() && _maxAdManager->TryShowBanner()) ||
                          (CanUseAdMob() && _adMobManager->TryShowBannerView());
}

void AdManager::HideBanner() {
    // Both adapters are told, since either of them may hold the banner on screen.
    if (CanUseMax()) {
        _maxAdManager->HideBanner();
    }
    if (CanUseAdMob()) {
        _adMobManager->HideBannerView();
    }
    // Clearing the wish as well keeps a banner that loads later from appearing by itself.
    IsBannerViewVisible = false;
    ShouldDisplayBannerView = false;
    BannerAdHidden.Invoke();
}

void AdManager::DestroyBanner() {
    if (CanUseMax()) {
        _maxAdManager->DestroyBanner();
    }
    if (CanUseAdMob()) {
        _adMobManager->DestroyBannerView();
    }
    // Clears the same flags as HideBanner but raises no BannerAdHidden.
    IsBannerViewVisible = false;
    ShouldDisplayBannerView = false;
}

void AdManager::OnMaxBannerLoaded() {
    const AdManagerSettings& settings = AdManagerSettings::Current();
    // A banner that loads while none is wanted stays off screen.
    if (!settings.IsUseMax() || !ShouldDisplayBannerView) {
        return;
    }
    if (MaxAdManager* max = _maxAdManager.Get(); max != nullptr && !max->IsBannerAdVisible) {
        max->TryShowBanner();
    }
    // Mediation has priority: its loaded banner takes the place of a fallback banner shown in the
    // meantime.
    if (settings.IsUseAdMob()) {
        if (AdMobManager* adMob = _adMobManager.Get()) {
            adMob->HideBannerView();
        }
    }
}

void AdManager::OnAdMobBannerLoaded() {
    const AdManagerSettings& settings = AdManagerSettings::Current();
    AdMobManager* adMob = _adMobManager.Get();
    if (!ShouldDisplayBannerView || !settings.IsUseAdMob() || adMob == nullptr ||
        adMob->IsBannerViewVisible) {
        return;
    }
    const MaxAdManager* max = _maxAdManager.Get();
    // The reverse of OnMaxBannerLoaded: a fallback banner that loads late does not replace a
    // visible mediation banner.
    if (settings.IsUseMax() && max != nullptr && max->IsBannerAdVisible) {
        return;
    }
    adMob->TryShowBannerView();
}

void AdManager::OnMaxBannerShown() {
    const AdManagerSettings& settings = AdManagerSettings::Current();
    // Covers mediation banners shown without a fresh load event too, for example straight from
    // ShowBanner.
    if (settings.IsUseMax() && settings.IsUseAdMob()) {
        if (AdMobManager* adMob = _adMobManager.Get()) {
            adMob->HideBannerView();
        }
    }
}

bool AdManager::CanUseMax() const {
    // Callers use the Ref with -> right after this check, so it must test the live component as
    // well as the setting.
    return AdManagerSettings::Current().IsUseMax() && _maxAdManager.Get() != nullptr;
}

bool AdManager::CanUseAdMob() const {
    return AdManagerSettings::Current().IsUseAdMob() && _adMobManager.Get() != nullptr;
}

bool AdManager::HasInit() const {
    const AdManagerSettings& settings = AdManagerSettings::Current();
    const MaxAdManager* max = _maxAdManager.Get();
    const AdMobManager* adMob = _adMobManager.Get();
    // A network that the settings leave out does not hold the answer back. With both enabled both
    // must be Initialized, and with neither enabled the answer is true.
    return (!settings.IsUseMax() ||
            (max != nullptr && max->InitializationState() == InitState::Initialized)) &&
           (!settings.IsUseAdMob() ||
            (adMob != nullptr && adMob->InitializationState() == InitState::Initialized));
}

void AdManager::ResetInterstitialShownTime() {
    // Sets the stamp to now instead of clearing it, so a non-zero interval has to pass in full
    // before the next interstitial.
    _lastInterstitialShownTime = Engine::Time::RealtimeSinceStartupAsDouble();
}

MaxAdManager* AdManager::MediationAdapter() const {
    return _maxAdManager.Get();
}

AdMobManager* AdManager::FallbackAdapter() const {
    return _adMobManager.Get();
}

bool AdManager::IsInitialized() {
    // Set at the start of Init, so true does not mean that the adapters are ready; HasInit answers
    // that.
    return GetState().initialized;
}

const AdManager::AudioMuteStateSetter& AdManager::MuteStateSetter() {
    // Refers to the shared state and may be an empty function, so test it before calling.
    return GetState().audioMuteStateSetter;
}

const Engine::ServiceCallLog& AdManager::CallLog() {
    return MutableCallLog();
}

void AdManager::ResetForTests() {
    State& state = GetState();
    // The router is torn down before the state is cleared, because state.instance is what leads to
    // it.
    if (AdManager* router = state.instance.Get()) {
        router->OnDestroy();
        Engine::Destroy(router->GetSceneObject());
    }
    state = State{};
}

}  // namespace Plumwick::Ads
