/*
 * Carries the bought product's id, and no price or currency, to event-bus handlers.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::IAP {

// A purchase went through.
struct PurchaseSuccessEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.IAP.PurchaseSuccessEvent";

    PurchaseSuccessEvent() = default;
    // Takes the id by value and moves it in, so a temporary is not copied.
    explicit PurchaseSuccessEvent(std::string productId) : ProductId(std::move(productId)) {}

    std::string ProductId;
};

}  // namespace Plumwick::GameEvents::IAP
