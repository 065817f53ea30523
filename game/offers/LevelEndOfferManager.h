#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// Until the offers land it answers as a service that allows no offer at this level.
class LevelEndOfferManager final {
public:
    LevelEndOfferManager() = delete;
    // Whether the level-end offer was shown.
    static Engine::Task<bool> TryShowAsync(int32_t) { return Engine::Task<bool>::FromResult(false); }
};

}  // namespace Plumwick::Offers
