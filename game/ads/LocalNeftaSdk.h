#pragma once

#include <optional>

#include "game/ads/NeftaSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Ads {

// The bidding-insight SDK on this machine, as the service "bidding-insight": insights answer with
// the scripted floor of each format, or none. Told to fail, every answer holds no insight. Records
// name no app or ad unit id. Main thread.
class LocalNeftaSdk final : public INeftaSdk {
public:
    static constexpr const char* SERVICE_NAME = "bidding-insight";
    static constexpr double DEFAULT_INTERSTITIAL_FLOOR = 0.15;
    static constexpr double DEFAULT_REWARDED_FLOOR = 0.25;

    static LocalNeftaSdk& Instance();

    void EnableLogging(bool enable) override;
    void Init(const std::string& appId, bool sendAdEvents, bool simulateAdsInEditor) override;
    void GetInsights(int insights, const std::optional<NeftaAdInsight>& previousInsight,
                     std::function<void(const NeftaInsights&)> callback, int timeoutSeconds) override;
    void OnExternalMediationRequest(int adType, const std::string& adUnitId,
                                    const std::optional<NeftaAdInsight>& usedInsight, double floor) override;
    void OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) override;
    void OnExternalMediationRequestFailed(const std::string& adUnitId, const MaxErrorInfo& error) override;

    Analytics::ServiceStandIn& StandIn() { return _standIn; }
    // None: that format's insight is missing from every answer.
    void SetFloors(std::optional<double> interstitial, std::optional<double> rewarded);
    // Tests only: the default floors, the stand-in's controls reset.
    void ResetForTests();

private:
    LocalNeftaSdk() = default;
    friend class Plumwick::OutsideServices;

    Analytics::ServiceStandIn _standIn{SERVICE_NAME};
    std::optional<double> _interstitialFloor = DEFAULT_INTERSTITIAL_FLOOR;
    std::optional<double> _rewardedFloor = DEFAULT_REWARDED_FLOOR;
};

}  // namespace Plumwick::Ads
