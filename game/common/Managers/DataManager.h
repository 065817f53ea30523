#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/AsyncSemaphore.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick::Economy {
class WalletSaveData;
}

namespace Plumwick {

// The coin balance cache over the wallet record, so views can show the balance without waiting.
// Every operation that reads or writes the balance runs behind one async lock, so overlapping
// changes (two additions, or an addition and a spend) never work from the same old balance.
// Main thread only.
class DataManager final : public Engine::Component {
public:
    // The wallet record, looked up at each call (the save manager's record once services run).
    using WalletProvider = std::function<Economy::WalletSaveData*()>;

    struct GrantResult final {
        bool added = false;   // false: the grant was paid before
        bool stored = false;  // the coins and the grant's id are on disk
        int32_t balance = 0;
    };

    struct ClaimResult final {
        int32_t claimed = 0;
        int32_t balance = 0;
    };

    void SetWalletProvider(WalletProvider provider) { _walletProvider = std::move(provider); }

    // The last balance read or written; 0 until the first read.
    int32_t CoinCount() const { return _coinCount; }

    Engine::Task<> InitializeAsync();
    Engine::Task<int32_t> GetCoinCountAsync();
    // The cache takes the value as soon as the lock is free, before the record's save completes.
    Engine::Task<> SetCoinCountAsync(int32_t value);
    // Adds to the balance read from the record (a negative amount subtracts), held within the int32
    // range; answers the new balance.
    Engine::Task<int32_t> AddCoinAsync(int32_t amount);
    // Adds the coins of the grant `grantId` with its id in one save of the wallet, unless the wallet
    // holds that id already.
    Engine::Task<GrantResult> AddCoinForGrantAsync(int32_t amount, std::string grantId);
    // Stores the cached balance minus the amount and answers it; none, with nothing stored, when
    // that would go below 0.
    Engine::Task<std::optional<int32_t>> TrySubtractCoinAsync(int32_t amount);
    // The wallet's migration-reward claim, then a refresh of the cache.
    Engine::Task<ClaimResult> ClaimEconomyMigrationRewardAsync(int32_t rewardAmount);

private:
    Economy::WalletSaveData& Wallet() const;
    Engine::Task<int32_t> ReadUnlockedAsync();
    Engine::Task<> WriteUnlockedAsync(int32_t value);

    WalletProvider _walletProvider;
    Engine::AsyncSemaphore _balanceLock;
    int32_t _coinCount = 0;
};

}  // namespace Plumwick
