/*
 * Builds the two offer events and keeps the static context that links a pressed offer to the
 * purchase after it. The purchase report sends the three stored strings with the product id and
 * then clears them, so one context gives at most one purchase event. Both events carry the level
 * text, which is worked out before anything is sent, so an exception from it leaves the context as
 * it was.
 */
#include "game/economy/OfferAnalyticsService.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/content/Formatters.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick::Economy {

using Plumwick::Analytics::FirebaseEventManager;

// Throws std::logic_error when there are no services or no level progress. The id is parsed and
// printed again with at least four digits: "37" becomes "0037", while "12345" keeps its five.
std::string OfferAnalyticsService::LevelValue() {
    GameServices* services = GameServices::Instance();
    Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("OfferAnalyticsService: no level manager");
    }
    const std::string levelId = levels->GetLevelID(levels->CurrentLevelId());
    const std::optional<int64_t> number = Engine::Formatters::ParseInteger(levelId);
    if (!number) {
        throw std::invalid_argument("levelId: not a decimal number: " + levelId);
    }
    // The longest 64-bit value takes 20 characters with its sign, plus the terminator, so 24 is
    // enough.
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(*number));
    return text;
}

void OfferAnalyticsService::SendOfferShown(std::string_view offerName, std::string_view offerType,
                                           std::string_view placement) {
    FirebaseEventManager::SendEvent("c_offer_shown", {{"offer_name", std::string(offerName)},
                                                      {"offer_type", std::string(offerType)},
                                                      {"placement", std::string(placement)},
                                                      {"level", LevelValue()}});
}

void OfferAnalyticsService::SendCurrentOfferPurchased(std::string_view productId) {
    // Worked out before the context is looked at, so a bad level id throws even when no offer is
    // current.
    const std::string level = LevelValue();
    // The name alone marks a context as set; a purchase made without one is not reported as an
    // offer purchase.
    if (s_currentOfferName.empty()) {
        return;
    }
    FirebaseEventManager::SendEvent("c_offer_purchased", {{"offer_name", s_currentOfferName},
                                                          {"offer_type", s_currentOfferType},
                                                          {"product_id", std::string(productId)},
                                                          {"placement", s_currentPlacement},
                                                          {"level", level}});
    // Reached only once the event has been handed over; a second purchase then needs a new
    // SetCurrentOfferContext to be reported.
    ClearCurrentOfferContext();
}

void OfferAnalyticsService::SetCurrentOfferContext(std::string offerName, std::string offerType,
                                                   std::string placement) {
    s_currentOfferName = std::move(offerName);
    s_currentOfferType = std::move(offerType);
    s_currentPlacement = std::move(placement);
}

void OfferAnalyticsService::ClearCurrentOfferContext() {
    s_currentOfferName.clear();
    s_currentOfferType.clear();
    s_currentPlacement.clear();
}

}  // namespace Plumwick::Economy
