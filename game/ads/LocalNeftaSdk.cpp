/*
 * Records what the game reports about its mediation requests and answers insight queries from two
 * adjustable price floors. The request reports leave no state behind; only the floors, set by
 * SetFloors or put back by ResetForTests, shape what GetInsights returns. Its answer is delivered
 * on the main thread.
 */
#include "game/ads/LocalNeftaSdk.h"

#include <utility>

#include "game/ads/AdStandIn.h"
#include "game/ads/MaxSdk.h"

namespace Plumwick::Ads {

INeftaSdk& NeftaSdk() {
    return LocalNeftaSdk::Instance();
}

void LocalNeftaSdk::EnableLogging(bool enable) {
    _standIn.Record("enableLogging", {{"value", enable}});
}

void LocalNeftaSdk::Init(const std::string& appId, bool sendAdEvents, bool simulateAdsInEditor) {
    // The app id goes through Presence instead of being written into the record as it is.
    _standIn.Record("init", {{"appId", Analytics::ServiceStandIn::Presence(appId)},
                             {"sendAdEvents", sendAdEvents},
                             {"simulateAdsInEditor", simulateAdsInEditor}});
}

void LocalNeftaSdk::GetInsights(int insights, const std::optional<NeftaAdInsight>& previousInsight,
                                std::function<void(const NeftaInsights&)> callback, int timeoutSeconds) {
    _standIn.Record(
        "getInsights",
        {{"insights", insights}, {"previous", previousInsight.has_value()}, {"timeout", timeoutSeconds}});
    NeftaInsights answer;
    if (_standIn.Failure() == Analytics::StandInFailure::None) {
        // The request is a bit mask, and a format is answered only if its bit is set and it has a
        // floor. Asking for INSIGHT_REWARDED alone leaves the interstitial insight out even when
        // its floor is set.
        if ((insights & INSIGHT_INTERSTITIAL) != 0 && _interstitialFloor) {
            answer.Interstitial = NeftaAdInsight{*_interstitialFloor};
        }
        if ((insights & INSIGHT_REWARDED) != 0 && _rewardedFloor) {
            answer.Rewarded = NeftaAdInsight{*_rewardedFloor};
        }
    }
    // The answer is built at the call and captured by value, so a SetFloors made before delivery
    // affects only later queries.
    AnswerOnMainThread(_standIn, [callback = std::move(callback), answer] {
        if (callback) {
            callback(answer);
        }
    });
}

// The ad unit id is left unnamed and stays out of the record; the same holds for a failed request.
void LocalNeftaSdk::OnExternalMediationRequest(int adType, const std::string&,
                                               const std::optional<NeftaAdInsight>& usedInsight,
                                               double floor) {
    _standIn.Record("externalMediationRequest",
                    {{"adType", adType}, {"withInsight", usedInsight.has_value()}, {"floor", floor}});
}

void LocalNeftaSdk::OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) {
    _standIn.Record("externalMediationRequestLoaded",
                    {{"format", adInfo.AdFormat}, {"revenue", adInfo.Revenue}});
}

void LocalNeftaSdk::OnExternalMediationRequestFailed(const std::string&, const MaxErrorInfo& error) {
    _standIn.Record("externalMediationRequestFailed", {{"code", error.Code}});
}

// Both floors are replaced together; an empty one makes later answers omit that format.
void LocalNeftaSdk::SetFloors(std::optional<double> interstitial, std::optional<double> rewarded) {
    _interstitialFloor = interstitial;
    _rewardedFloor = rewarded;
}

void LocalNeftaSdk::ResetForTests() {
    _standIn.ResetForTests();
    _interstitialFloor = DEFAULT_INTERSTITIAL_FLOOR;
    _rewardedFloor = DEFAULT_REWARDED_FLOOR;
}

}  // namespace Plumwick::Ads
