#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

class AdManagerSettings;
class AdMobManager;
class MaxAdManager;
struct MaxAdInfo;

// One network as the router sees it: empty show calls mean the network is not usable.
struct AdNetworkRoute final {
    std::function<void(std::function<void(bool)>)> showInterstitial;
    std::function<void(std::function<void(RewardedAdResult)>)> showRewarded;
};

// Mediation first, fallback second. A mediation interstitial that shows none falls through to the
// fallback; `onFallbackShown` runs when a fallback interstitial was shown, before the callback.
void RouteInterstitial(const AdNetworkRoute& mediation, const AdNetworkRoute& fallback,
                       const std::function<void()>& onFallbackShown, std::function<void(bool)> callback);
// Rewarded and Cancelled from the mediation network are final; any other mediation result is handed
// to the fallback, whose answer is final. With neither network: FailedToDisplay.
void RouteRewarded(const AdNetworkRoute& mediation, const AdNetworkRoute& fallback,
                   std::function<void(RewardedAdResult)> onComplete);
// The router's own interval rule: no interval, a zero interval or no interstitial yet passes;
// otherwise at least `interval` seconds since the last close.
bool IntervalPasses(double now, double lastShownTime, int interval);

// The one object through which the facade reaches the advertising networks: it attaches the fallback
// adapter and then the mediation adapter, routes every request mediation first, keeps its own
// interstitial interval, relays the adapters' events and reports mediated revenue. Main thread.
class AdManager final : public Engine::Component {
public:
    using AudioMuteStateSetter = std::function<void(bool)>;
    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    static constexpr const char* OBJECT_NAME = "AdManager";

    // Made on first use on its own object, which survives scene loads.
    static AdManager& Instance();

    bool IsBannerViewVisible = false;
    bool ShouldDisplayBannerView = false;

    Engine::Event<> MaxAdInitialized;
    Engine::Event<> AdMobInitialized;
    Engine::Event<> BannerAdShown;
    Engine::Event<> BannerAdHidden;
    Engine::Event<> BannerAdClicked;
    Engine::Event<> AnyBannerAdLoadFailed;
    Engine::Event<> AdMobBannerAdLoadFailed;
    Engine::Event<> MaxBannerAdLoadFailed;
    Engine::Event<> InterstitialAdClosed;
    Engine::Event<> MaxAdRevenuePaid;
    Engine::Event<> RewardedAdLoaded;
    Engine::Event<int64_t, const std::string&> AdMobAdPaid;

    // Starts the networks once per run; an empty getter counts as allowing.
    void Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
              std::optional<Engine::Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
              BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
              AudioMuteStateSetter audioMuteStateSetter, bool cmpDoNotSell);

    // `interstitialCallback` may be empty; it receives true when one was shown and closed.
    void ShowInterstitial(InterstitialCallback interstitialCallback);
    Engine::Task<bool> ShowInterstitialAsync();
    // `onComplete` is required and answered once.
    void ShowRewardedAd(RewardedCallback onComplete);
    Engine::Task<RewardedAdResult> ShowRewardedAdAsync();

    bool IsInterstitialAdReady();
    bool IsRewardedAdReady();
    bool ShouldShowInterstitial();

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    bool CanUseMax() const;
    bool CanUseAdMob() const;
    bool HasInit() const;
    void ResetInterstitialShownTime();

    MaxAdManager* MediationAdapter() const;
    AdMobManager* FallbackAdapter() const;

    // Whether Init ran in this run, and the mute setter it handed on.
    static bool IsInitialized();
    static const AudioMuteStateSetter& MuteStateSetter();
    static const Engine::ServiceCallLog& CallLog();
    // Tests only: destroys the router and forgets the run.
    static void ResetForTests();

protected:
    void Start() override;

private:
    AdNetworkRoute MediationRoute();
    AdNetworkRoute FallbackRoute();
    void StampInterstitialClosed();
    void OnInterstitialAdClosed();
    void OnMaxAdRevenuePaid(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnMaxBannerLoaded();
    void OnAdMobBannerLoaded();
    void OnMaxBannerShown();
    void SubscribeFallback(AdMobManager& adapter);
    void SubscribeMediation(MaxAdManager& adapter);

    Engine::Ref<MaxAdManager> _maxAdManager;
    Engine::Ref<AdMobManager> _adMobManager;
    BoolGetter _shouldLoadBannerViewGetter;
    BoolGetter _shouldShowBannerViewGetter;
    BoolGetter _shouldLoadInterstitialGetter;
    BoolGetter _shouldShowInterstitialGetter;
    IntGetter _interstitialShowIntervalGetter;
    double _lastInterstitialShownTime = 0.0;
};

}  // namespace Plumwick::Ads
