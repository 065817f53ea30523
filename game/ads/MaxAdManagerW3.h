#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/ads/MaxAdManager.h"

namespace Plumwick::Ads {

// The mediation adapter with a three-unit interstitial waterfall: a pass loads High, then Medium
// when High fails, then Main; a failed Main starts the pass again from High after 2^min(n,6) s.
// Banner and rewarded are the base adapter's. Nothing in this game attaches it. Main thread.
class MaxAdManagerW3 final : public MaxAdManager {
public:
    enum class InterstitialAdLevel { Main = 0, Medium = 1, High = 2 };

    struct InterstitialAdElement final {
        InterstitialAdLevel AdLevel = InterstitialAdLevel::Main;
        std::string InterstitialAdUnitId;
        LoadState InterstitialLoadState = LoadState::NotLoaded;
    };

    static constexpr int WATERFALL_RETRY_EXPONENT = 6;
    static const char* LevelName(InterstitialAdLevel level);

    MaxAdManagerW3() = default;
    MaxAdManagerW3(const MaxAdManagerW3& other) : MaxAdManager(other) {}

    std::string InterstitialHighAdUnitId() const;
    std::string InterstitialMediumAdUnitId() const;
    std::string InterstitialMainAdUnitId() const;
    std::string InterstitialAdUnitIdForAmazon() const override { return InterstitialMainAdUnitId(); }
    std::optional<InterstitialAdElement> Element(InterstitialAdLevel level) const;
    bool IsInterstitialLoadCycleActive() const { return _isInterstitialLoadCycleActive; }

    void Init(BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<Engine::Color> bannerBackgroundColor,
              AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
              bool cmpDoNotSell) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(InterstitialCallback onComplete) override;

protected:
    void OnSdkInitialized() override;
    const char* ScriptName() const override { return "MaxAdManagerW3"; }

private:
    void InitializeWaterfall();
    void LoadLevel(InterstitialAdLevel level);
    InterstitialAdElement* ElementFor(const std::string& adUnitId);
    void OnWaterfallLoaded(const std::string& adUnitId);
    void OnWaterfallLoadFailed(const std::string& adUnitId);
    void OnWaterfallShowEnded(bool shown);

    std::map<InterstitialAdLevel, InterstitialAdElement> _interstitialAdElements;
    InitState _waterfallInitializationState = InitState::NotInitialized;
    bool _isInterstitialLoadCycleActive = false;
    int _retryAttemptWaterfall = 0;
    bool _initializeWaterfallAd = false;
};

}  // namespace Plumwick::Ads
