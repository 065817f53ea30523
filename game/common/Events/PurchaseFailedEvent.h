/*
 * Carries a failed purchase's product id and reason text to event-bus handlers.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::IAP {

// A purchase did not go through, and why.
struct PurchaseFailedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.IAP.PurchaseFailedEvent";

    PurchaseFailedEvent() = default;
    // Both arguments are strings, so the compiler cannot catch a swapped id and reason; the id
    // comes first.
    PurchaseFailedEvent(std::string productId, std::string reason)
        : ProductId(std::move(productId)), Reason(std::move(reason)) {}

    std::string ProductId;
    std::string Reason;
};

}  // namespace Plumwick::GameEvents::IAP
