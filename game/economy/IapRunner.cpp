#include "game/economy/IapRunner.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Plumwick::Economy {

Engine::Task<> IapRunner::InitAsync() {
    if (!_catalogItems) {
        Engine::Log::Info("[KerboIAPRunner] Platform catalogItems is null");
        co_return;
    }
    try {
        if (!_purchaseInitializer) {
            throw std::logic_error("no purchase controller");
        }
        Engine::Task<> init = _purchaseInitializer(*_catalogItems);
        co_await init;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[KerboIAPRunner] Init failed: ") + error.what());
    }
}

}  // namespace Plumwick::Economy
