#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick::Offers {

// Opens the flash-pack popup when a new offer window opens, at most once per window: the window's
// start is stored before the popup shows, so the same start opens nothing again, in this run or a
// later one. A window that opens while no manager is enabled is never shown as a popup.
class FlashpackOfferManager final : public Engine::Component {
public:
    Engine::Task<> HandleOfferCycleStartedAsync(int64_t offerStartUtc);

protected:
    void OnEnable() override;

private:
    void HandleOfferCycleStarted(int64_t offerStartUtc);
    static Engine::Task<int64_t> GetLongAsync();
    static Engine::Task<> SetLongAsync(int64_t value);
};

}  // namespace Plumwick::Offers
