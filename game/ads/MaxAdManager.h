#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

class IMaxSdk;
struct MaxAdInfo;
struct MaxErrorInfo;
struct MaxReward;

// The mediation network adapter: starts the mediation SDK with the privacy answers it is given, owns
// one banner, one interstitial and one rewarded unit with their states, retries failed loads after
// 2^min(n,5) s of unscaled time without limit, and answers each show once through its callback. It
// makes no pacing decision and never throws to its caller. Main thread.
class MaxAdManager : public Engine::Component {
public:
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    bool IsBannerAdVisible = false;

    Engine::Event<> Initialized;
    Engine::Event<> BannerAdInitialized;
    Engine::Event<> BannerAdLoaded;
    Engine::Event<> BannerAdLoadFailed;
    Engine::Event<> BannerAdShown;
    Engine::Event<> BannerAdDestroyed;
    Engine::Event<> BannerAdClicked;
    Engine::Event<> RewardedAdLoaded;
    Engine::Event<const std::string&, const MaxAdInfo&> AdRevenuePaid;

    MaxAdManager() = default;
    // A clone starts unstarted: it copies no state, subscriptions or pending callers.
    MaxAdManager(const MaxAdManager& other) : Engine::Component(other) {}

    // Retries wait 2^min(n, 5) s after the n-th failed load in a row.
    static constexpr int MAX_RETRY_EXPONENT = 5;

    InitState InitializationState() const { return _initializationState; }
    LoadState InterstitialLoadState() const { return _interstitialLoadState; }
    LoadState RewardedLoadState() const { return _rewardedLoadState; }

    // Read from the settings in force at each use.
    std::string BannerAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;
    std::string BannerAdUnitIdForAmazon() const { return BannerAdUnitId(); }
    virtual std::string InterstitialAdUnitIdForAmazon() const;
    std::string RewardedAdUnitIdForAmazon() const { return RewardedAdUnitId(); }

    // Starts the SDK once. `hasUserConsent` is the consent layer's answer, `cmpDoNotSell` the
    // player's do-not-sell choice; a missing colour is transparent white.
    virtual void Init(BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                      std::optional<Engine::Color> bannerBackgroundColor,
                      AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                      bool cmpDoNotSell);

    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();

    virtual void LoadInterstitial();
    virtual bool IsInterstitialReady();
    // `onComplete` receives true when an interstitial was shown and closed, false when none was shown.
    virtual void ShowInterstitial(InterstitialCallback onComplete);

    virtual void LoadRewardedAd();
    virtual bool IsRewardedReady();
    // `rewardedAdCallback` is answered once per call (unless the SDK never ends a shown advertisement).
    virtual void ShowRewardedAd(RewardedCallback rewardedAdCallback);

    void ShowMediationDebugger();

protected:
    void OnDestroy() override;

    virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    virtual void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    virtual void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);

    IMaxSdk& Sdk() const;
    // Called when the SDK has started; the variants set their formats up differently.
    virtual void OnSdkInitialized();
    // Keeps the start-up values and asks the SDK to start; the variants add their calls around it.
    void StartSdk(BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                  std::optional<Engine::Color> bannerBackgroundColor,
                  AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
                  bool cmpDoNotSell, const std::vector<std::string>& adUnitIds = {});
    bool IsGateBlocked(const char* adType) const;
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void SetMuted(bool muted) const;
    // Runs `action` after the delay, on this component, in unscaled time.
    void RunAfter(float seconds, std::function<void()> action);
    void ScheduleRetry(int& retryAttempt, std::function<void()> action);
    // Runs an operation so that an SDK error is logged, never thrown; false when one was.
    bool Guarded(const char* method, const std::function<void()>& operation) const;
    virtual const char* ScriptName() const { return "MaxAdManager"; }
    // Answers the pending caller once and forgets it.
    void AnswerInterstitial(bool shown);
    void AnswerRewarded(RewardedAdResult result);
    void OnRevenuePaid(const std::string& adUnitId, const MaxAdInfo& adInfo);
    // Subscribes to an SDK callback until this component is destroyed.
    template <typename SdkEvent, typename Handler>
    void SubscribeSdk(SdkEvent& event, Handler handler) {
        Keep(event.Listen(std::move(handler)));
    }

    InitState _initializationState = InitState::NotInitialized;
    InitState _bannerInitializationState = InitState::NotInitialized;
    InitState _interstitialInitializationState = InitState::NotInitialized;
    InitState _rewardedInitializationState = InitState::NotInitialized;
    LoadState _interstitialLoadState = LoadState::NotLoaded;
    LoadState _rewardedLoadState = LoadState::NotLoaded;
    InterstitialCallback _interstitialShown;
    RewardedCallback _rewardedAdCallback;
    AdManager::AudioMuteStateSetter _audioMuteStateSetter;
    bool _isBannerAdLoaded = false;
    int _retryAttemptBanner = 0;
    int _retryAttemptInterstitial = 0;
    int _retryAttemptRewarded = 0;
    bool _isRewarded = false;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    std::optional<Engine::Color> _bannerBackgroundColor;
    bool _initializeBannerView = false;
    bool _initializeInterstitialAd = false;

private:
    void OnBannerLoaded(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnBannerLoadFailed(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnInterstitialHidden(const std::string& adUnitId);
    void OnRewardedDisplayFailed(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnRewardedDisplayed(const std::string& adUnitId);
    void OnRewardedHidden(const std::string& adUnitId);
    void OnRewardReceived(const std::string& adUnitId);

    // The banner's SDK callbacks, ended when the banner is destroyed.
    std::vector<Engine::Subscription> _bannerSubscriptions;
};

}  // namespace Plumwick::Ads
