#include "game/offers/OfferShowStep.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/economy/OfferAnalyticsService.h"

namespace Plumwick::Offers {

Engine::Task<bool> RunOfferShowStepAsync(const char* scriptName, std::function<Engine::Task<bool>()> canShow,
                                         std::function<Engine::Task<bool>(std::string&, std::string&)> show,
                                         const char* offerName, std::function<void()> markShown) {
    std::string failure;
    try {
        if (!co_await canShow()) {
            co_return false;
        }
        std::string offerType;
        std::string placement;
        if (!co_await show(offerType, placement)) {
            co_return false;
        }
        Economy::OfferAnalyticsService::SendOfferShown(offerName, offerType, placement);
        markShown();
        co_return true;
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(scriptName, "TryShowAsync", failure).ToString());
    co_return false;
}

}  // namespace Plumwick::Offers
