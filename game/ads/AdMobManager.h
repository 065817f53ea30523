#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/ads/AdTypes.h"

namespace Plumwick::Ads {

class IAdMobBannerView;
class IAdMobFullScreenAd;
struct AdMobAdValue;

// The fallback network adapter: one banner, one interstitial and the cleaned list of rewarded
// units, each with its state. Every SDK callback is moved to the main thread before it touches
// anything, and dropped when this adapter is gone by then; failed loads are retried without limit
// in unscaled time. It makes no pacing decision and never throws to its caller. Main thread.
class AdMobManager final : public Engine::Component {
public:
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    // Retries wait 2^min(n, exponent) s after the n-th failed load in a row.
    static constexpr int INTERSTITIAL_RETRY_EXPONENT = 5;
    static constexpr int REWARDED_RETRY_EXPONENT = 6;
    static constexpr int BANNER_RETRY_EXPONENT = 6;
    // Unscaled seconds between a rewarded close and its Cancelled answer, so a late reward still counts.
    static constexpr float REWARDED_CLOSE_WAIT_SECONDS = 1.0f;

    // One rewarded unit of the cleaned list, tried in list order.
    class RewardedAdElement final {
    public:
        RewardedAdElement(AdMobManager& parent, std::string rewardedAdUnitId, int rewardedIndex);
        ~RewardedAdElement();

        const std::string& RewardedAdUnitId() const { return _rewardedAdUnitId; }
        int RewardedIndex() const { return _rewardedIndex; }
        LoadState RewardedLoadState() const { return _rewardedLoadState; }
        bool IsRewardedAdReady() const;
        // True when it shows and owns the callback; otherwise it requests a load.
        bool ShowRewardedAd(RewardedCallback callback);
        void RequestRewardedAd();

    private:
        void OnLoaded(std::shared_ptr<IAdMobFullScreenAd> ad, bool failed);
        void OnRewardGranted(double amount, const std::string& type);
        void OnClosed();
        void OnFailedToShow(const std::string& error);
        void Answer(RewardedAdResult result);
        void DestroyAd();

        AdMobManager& _parent;
        const std::string _rewardedAdUnitId;
        const int _rewardedIndex;
        std::shared_ptr<IAdMobFullScreenAd> _rewardedAd;
        RewardedCallback _rewardedAdCallback;
        int _retryAttemptRewardedAd = 0;
        bool _isRewardedAdRewardEarned = false;
        LoadState _rewardedLoadState = LoadState::NotLoaded;
    };

    bool IsBannerViewVisible = false;

    Engine::Event<> Initialized;
    Engine::Event<> BannerAdInitialized;
    Engine::Event<> BannerViewLoaded;
    Engine::Event<> BannerViewLoadFailed;
    Engine::Event<> BannerViewShown;
    Engine::Event<> BannerViewClicked;
    Engine::Event<> BannerAdDestroyed;
    Engine::Event<> RewardedAdLoaded;
    Engine::Event<int64_t, const std::string&> BannerViewAdPaid;
    Engine::Event<int64_t, const std::string&> InterstitialAdPaid;
    Engine::Event<int64_t, const std::string&> RewardedAdPaid;

    AdMobManager();
    // A clone starts unstarted: it copies no state, units or pending callers.
    AdMobManager(const AdMobManager& other);
    ~AdMobManager() override;

    InitState InitializationState() const { return _initializationState; }
    LoadState InterstitialLoadState() const { return _interstitialLoadState; }
    const std::vector<std::unique_ptr<RewardedAdElement>>& RewardedAdElements() const {
        return _rewardedAdElements;
    }

    // Read from the settings in force at each use.
    std::string BannerAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    // The settings' rewarded units without empty or repeated entries (each logged), built once it
    // holds any; nothing when it is empty.
    const std::vector<std::string>* RewardedAdUnitIds();

    void Init(BannerPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd);
    // `onComplete` receives true when an interstitial was shown and closed, false when none was shown.
    void ShowInterstitial(InterstitialCallback onComplete);
    bool IsInterstitialReady() const;
    void ShowRewardedAd(RewardedCallback callback);
    bool IsRewardedReady() const;
    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();

protected:
    void OnDestroy() override;

private:
    friend class RewardedAdElement;

    bool IsGateBlocked(const char* adType, int index = 0) const;
    // Moves an SDK callback to the main thread, where it runs if this adapter still exists then.
    // Made on the main thread; the poster may be called on any.
    using Poster = std::function<void(std::function<void(AdMobManager&)>)>;
    Poster MainThreadPoster();
    void RunAfter(float seconds, std::function<void()> action);
    void OnSdkInitialized();
    void RequestBanner(BannerPosition position);
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void RequestInterstitialAd();
    void OnInterstitialLoaded(std::shared_ptr<IAdMobFullScreenAd> ad, bool failed);
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const std::string& error);
    void AnswerInterstitial(bool shown);

    std::vector<std::string> _tempAdMobRewardedAdUnitIds;
    bool _isAdMobRewardedAdUnitListCreated = false;
    InitState _bannerInitializationState = InitState::NotInitialized;
    LoadState _interstitialLoadState = LoadState::NotLoaded;
    InterstitialCallback _interstitialAdCallback;
    int _retryAttemptBannerView = 0;
    int _retryAttemptInterstitialAd = 0;
    std::shared_ptr<IAdMobBannerView> _bannerView;
    std::shared_ptr<IAdMobFullScreenAd> _interstitialAd;
    InitState _initializationState = InitState::NotInitialized;
    BannerPosition _bannerViewPosition = BannerPosition::BottomCenter;
    bool _isBannerAdLoaded = false;
    std::vector<std::unique_ptr<RewardedAdElement>> _rewardedAdElements;
    bool _initializeBannerView = false;
    bool _initializeInterstitialAd = false;
};

// Attached beside the mediation adapter; it does nothing and nothing calls it.
class AmazonAdManager final : public Engine::Component {};

}  // namespace Plumwick::Ads
