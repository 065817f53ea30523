/*
 * Keeps the analytics and log calls of the show step out of its template; a failure is logged
 * under the fixed method name TryShowAsync.
 */
#include "game/offers/OfferShowStep.h"

#include "core/Utilities/LogInfo.h"
#include "game/economy/OfferAnalyticsService.h"

namespace Plumwick::Offers {

void SendShownOffer(const char* offerName, const char* offerType, const char* placement) {
    Economy::OfferAnalyticsService::SendOfferShown(offerName, offerType, placement);
}

void LogShowStepFailure(const char* scriptName, const std::string& failure) {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(scriptName, "TryShowAsync", failure).ToString());
}

}  // namespace Plumwick::Offers
