/*
 * Adds coins to the balance or clears it through the economy manager, which both coroutines look
 * up from the service locator at each call. A missing service throws inside the coroutine, so the
 * error comes out of the task.
 */
#include "game/shell/TestTools/TestToolsEconomy.h"

#include <stdexcept>

#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick::TestTools {
namespace {

GameServices& Services() {
    GameServices* services = GameServices::Instance();
    if (services == nullptr) {
        throw std::logic_error("TestTools --> no GameServices");
    }
    return *services;
}

Economy::EconomyManager& Economy() {
    Economy::EconomyManager* economy = Services().EconomyManager();
    if (economy == nullptr) {
        throw std::logic_error("TestTools --> no EconomyManager");
    }
    return *economy;
}

}  // namespace

Engine::Task<> AddCoinsAsync(int32_t amount) {
    Engine::Task<> add = Economy().AddCoinAsync(amount);
    co_await add;
}

Engine::Task<> ClearCoinsAsync() {
    Plumwick::DataManager* data = Services().DataManager();
    if (data == nullptr) {
        throw std::logic_error("TestTools --> no DataManager");
    }
    // The amount is the cached count at this moment: with 250 cached, 250 is subtracted.
    Engine::Task<bool> subtract = Economy().SubtractCoinAsync(data->CoinCount());
    co_await subtract;
}

}  // namespace Plumwick::TestTools
