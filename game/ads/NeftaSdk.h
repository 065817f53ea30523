#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Plumwick::Ads {

struct MaxAdInfo;
struct MaxErrorInfo;

// The bidding-insight SDK's suggestion for one format's next load.
struct NeftaAdInsight final {
    double FloorPrice = 0.0;
};

// An insights answer: each asked format's insight, or none.
struct NeftaInsights final {
    std::optional<NeftaAdInsight> Interstitial;
    std::optional<NeftaAdInsight> Rewarded;
};

// What the mediation variant calls of the bidding-insight SDK. Its callbacks come on the main thread.
class INeftaSdk {
public:
    static constexpr int INSIGHT_INTERSTITIAL = 4;
    static constexpr int INSIGHT_REWARDED = 8;
    static constexpr int AD_TYPE_INTERSTITIAL = 2;
    static constexpr int AD_TYPE_REWARDED = 3;

    virtual ~INeftaSdk() = default;
    virtual void EnableLogging(bool enable) = 0;
    virtual void Init(const std::string& appId, bool sendAdEvents, bool simulateAdsInEditor) = 0;
    // `insights` is a sum of the INSIGHT_ kinds; `callback` runs once, within the timeout.
    virtual void GetInsights(int insights, const std::optional<NeftaAdInsight>& previousInsight,
                             std::function<void(const NeftaInsights&)> callback, int timeoutSeconds) = 0;
    // A load of the mediation SDK: with the insight it uses (and a custom floor), or without one
    // (and a requested floor); -1 leaves the floor to the insight or the network.
    virtual void OnExternalMediationRequest(int adType, const std::string& adUnitId,
                                            const std::optional<NeftaAdInsight>& usedInsight,
                                            double floor) = 0;
    virtual void OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) = 0;
    virtual void OnExternalMediationRequestFailed(const std::string& adUnitId, const MaxErrorInfo& error) = 0;
};

// The bidding-insight SDK in use: this machine's stand-in.
INeftaSdk& NeftaSdk();

}  // namespace Plumwick::Ads
