#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Offers {

// The milestone offer's visibility until the offers land: visible while its configuration is
// enabled and a stored start lies less than its visible duration ago. Nothing starts one yet.
class MilestoneOfferService final {
public:
    MilestoneOfferService() = delete;
    // On expiry the stored start is cleared and OnStateChanged raised.
    static Engine::Task<bool> IsOfferActiveAsync();
    static Engine::Event<>& OnStateChanged();
};

}  // namespace Plumwick::Offers
