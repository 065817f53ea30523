#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// The level-end offer's show step, asked by the level flow at a level end.
class LevelEndOfferManager final {
public:
    LevelEndOfferManager() = delete;
    // True when the offer went on screen (it does not wait for the player); only then is the show
    // reported and the next one scheduled. A failure is logged and answers false.
    static Engine::Task<bool> TryShowAsync(int32_t levelNo);
};

}  // namespace Plumwick::Offers
