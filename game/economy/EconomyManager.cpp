/*
 * Changes the balance through the coin cache and then tells the listeners. Each operation first
 * awaits the cache, and announces only when the result says that coins really moved, so listeners
 * hear of a balance the cache has already accepted. Earnings share AnnounceEarned, while spending
 * raises its own events and may open the shop. The cache, the earned handler and the shop opener
 * are set from outside; without a cache the coin operations throw.
 */
#include "game/economy/EconomyManager.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "game/common/Events/CoinCountChangedEvent.h"
#include "game/common/Events/CoinSpendEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/DataManager.h"

namespace Plumwick::Economy {

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::CoinCountChangedEvent;
using Plumwick::GameEvents::Gameplay::CoinSpendEvent;

Plumwick::DataManager& EconomyManager::Data() const {
    if (_dataManager == nullptr) {
        throw std::logic_error("EconomyManager: no coin cache");
    }
    return *_dataManager;
}

// Runs in a fixed order: the earned handler, then the coin views, then the event bus. The handler
// gets the amount added, the views get the new total: 50 coins on top of 100 pass 50 and 150.
void EconomyManager::AnnounceEarned(int32_t earned, int32_t balance) {
    if (_onCoinEarned) {
        _onCoinEarned(earned);
    }
    s_onCoinCountChanged.Invoke(balance);
    CoinCountChangedEvent changed;
    changed.PreviousCount = earned;
    changed.CurrentCount = balance;
    GameplayEvents::Raise(changed);
}

Engine::Task<> EconomyManager::AddCoinAsync(int32_t amount) {
    Engine::Task<int32_t> add = Data().AddCoinAsync(amount);
    const int32_t balance = co_await add;
    AnnounceEarned(amount, balance);
}

Engine::Task<bool> EconomyManager::AddCoinForGrantAsync(int32_t amount, std::string grantId) {
    Engine::Task<Plumwick::DataManager::GrantResult> add =
        Data().AddCoinForGrantAsync(amount, std::move(grantId));
    const Plumwick::DataManager::GrantResult result = co_await add;
    // A repeated grant id comes back as stored but not added: the caller still gets true, and the
    // coins are not announced twice.
    if (result.added) {
        AnnounceEarned(amount, result.balance);
    }
    co_return result.stored;
}

Engine::Task<bool> EconomyManager::SubtractCoinAsync(int32_t amount) {
    Engine::Task<std::optional<int32_t>> pay = Data().TrySubtractCoinAsync(amount);
    const std::optional<int32_t> balance = co_await pay;
    // An empty result means the price was not covered. The shop opens on its own, so the caller
    // gets false without waiting for the panel.
    if (!balance) {
        OpenShopAsync().Forget();
        co_return false;
    }
    // Spending bypasses AnnounceEarned, so the earned handler is not called.
    s_onCoinCountChanged.Invoke(*balance);
    CoinCountChangedEvent changed;
    changed.PreviousCount = *balance;
    changed.CurrentCount = *balance;
    GameplayEvents::Raise(changed);
    CoinSpendEvent spent;
    spent.SpendAmount = amount;
    GameplayEvents::Raise(spent);
    co_return true;
}

Engine::Task<bool> EconomyManager::ClaimEconomyMigrationUpdateRewardAsync() {
    Engine::Task<Plumwick::DataManager::ClaimResult> claim =
        Data().ClaimEconomyMigrationRewardAsync(ECONOMY_MIGRATION_UPDATE_REWARD_AMOUNT);
    const Plumwick::DataManager::ClaimResult result = co_await claim;
    if (result.claimed > 0) {
        AnnounceEarned(result.claimed, result.balance);
    }
    co_return result.claimed > 0;
}

Engine::Task<> EconomyManager::OpenShopAsync() {
    // SubtractCoinAsync forgets this task, so failures are logged here and do not reach a caller.
    // A shop opener that was not set is thrown inside the try to end the same way.
    try {
        if (!_shopOpener) {
            throw std::logic_error("EconomyManager: no shop panel to open");
        }
        Engine::Task<> open = _shopOpener();
        co_await open;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

}  // namespace Plumwick::Economy
