/*
 * Passes the catalogue to the injected initializer and awaits it, turning a std::exception into an
 * error line; the catalogue and the initializer must both be set before InitAsync runs.
 */
#include "game/economy/IapRunner.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Plumwick::Economy {

Engine::Task<> IapRunner::InitAsync() {
    if (_catalogItems == nullptr) {
        Engine::Log::Error("[KerboIAPRunner] Platform catalogItems is null");
        co_return;
    }
    std::string failure;
    try {
        // An unset initializer takes the same logged path as one that throws.
        if (!_purchaseInitializer) {
            throw std::logic_error("no purchase controller");
        }
        Engine::Task<> init = _purchaseInitializer(_catalogItems);
        co_await init;
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error("[KerboIAPRunner] Init failed: " + failure);
}

}  // namespace Plumwick::Economy
