#pragma once

#include <optional>
#include <string>

#include "game/ads/MaxAdManager.h"
#include "game/ads/NeftaSdk.h"

namespace Plumwick::Ads {

// The mediation adapter with bidding insights: each format is served from two ad units, A and B.
// Before each load it asks the bidding-insight SDK for a floor and hands it to the mediation SDK for
// that unit; when both are ready it shows the one whose load reported the higher revenue. Each unit
// retries on its own after 0, 2, 4, 8, 16, 32, 64 s by its failures in a row. A unit whose show
// ends, by a close or a display failure, loads again. Main thread.
class MaxAdManagerNefta final : public MaxAdManager {
public:
    enum class AdState { Idle = 0, LoadingWithInsights = 1, Loading = 2, Ready = 3, Shown = 4 };

    struct AdRequest final {
        std::string AdUnitId;
        // "A" or "B": how log lines name the unit.
        std::string Name;
        AdState State = AdState::Idle;
        std::optional<NeftaAdInsight> Insight;
        double Revenue = 0.0;
        int ConsecutiveAdFails = 0;
    };

    static constexpr int TIMEOUT_IN_SECONDS = 5;
    static constexpr const char* BID_FLOOR_KEY = "tH1Wh";
    static constexpr const char* DISABLE_AUTO_RETRIES_KEY = "disable_auto_retries";
    static constexpr const char* DISABLE_B2B_KEY = "disable_b2b_ad_unit_ids";
    // Seconds before a unit's retry, by min(failures in a row, 6).
    static constexpr float RETRY_DELAYS[] = {0.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f};

    // The floor as the mediation SDK takes it: four decimals with a point, whatever the language.
    static std::string FloorText(double floor);

    MaxAdManagerNefta() = default;
    MaxAdManagerNefta(const MaxAdManagerNefta& other) : MaxAdManager(other) {}

    const std::optional<AdRequest>& InterstitialRequestA() const { return _interstitial.a; }
    const std::optional<AdRequest>& InterstitialRequestB() const { return _interstitial.b; }
    const std::optional<AdRequest>& RewardedRequestA() const { return _rewarded.a; }
    const std::optional<AdRequest>& RewardedRequestB() const { return _rewarded.b; }

    void Init(BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<Engine::Color> bannerBackgroundColor,
              AdManager::AudioMuteStateSetter audioMuteStateSetter, bool hasUserConsent,
              bool cmpDoNotSell) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(InterstitialCallback onComplete) override;
    void LoadRewardedAd() override;
    bool IsRewardedReady() override;
    void ShowRewardedAd(RewardedCallback rewardedAdCallback) override;

protected:
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) override;
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo) override;
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) override;
    void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo) override;
    const char* ScriptName() const override { return "MaxAdManagerNefta"; }

private:
    // The two units of one format and what is known of its answers.
    struct Format final {
        bool rewarded = false;
        std::optional<AdRequest> a;
        std::optional<AdRequest> b;
        bool firstResponseReceived = false;
    };

    bool IsSetUp(const Format& format) const;
    bool IsUnitReady(const Format& format, const AdRequest& request) const;
    AdRequest* Matching(Format& format, const std::string& adUnitId);
    void RetryBoth(Format& format);
    void LoadOne(Format& format, std::optional<AdRequest>& request, AdState otherState);
    void LoadWithInsights(Format& format, AdRequest& request);
    void OnInsights(bool rewarded, bool unitA, const NeftaInsights& insights);
    void LoadWithoutInsights(Format& format, AdRequest& request);
    void RequestLoad(Format& format, const AdRequest& request);
    void SetUnitParameter(const Format& format, const std::string& adUnitId, const std::string& key,
                          const std::string& value);
    void OnLoaded(Format& format, const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnFailed(Format& format, const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void ScheduleUnitRetry(Format& format, AdRequest& request);
    void OnShowEnded(Format& format, const std::string& adUnitId, const char* how);
    AdRequest* Select(Format& format);
    // Shows the unit when the SDK still has it ready; `keepPending` stores the caller first.
    bool TryShow(Format& format, AdRequest& request, const std::function<void()>& keepPending);

    Format _interstitial{false, {}, {}, false};
    Format _rewarded{true, {}, {}, false};
};

}  // namespace Plumwick::Ads
