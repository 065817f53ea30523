/*
 * Runs the coin balance operations against the wallet record and keeps the cached count in step
 * with it. Each public operation takes the balance lock, then uses the unlocked helpers or the
 * wallet itself; InitializeAsync gets there through GetCoinCountAsync. The wallet provider must be
 * set before any operation that reaches the record.
 */
#include "game/common/Managers/DataManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "game/common/SaveData/WalletSaveData.h"

namespace Plumwick {

Economy::WalletSaveData& DataManager::Wallet() const {
    // An unset provider and a provider that answers null end in the same exception.
    Economy::WalletSaveData* const wallet = _walletProvider ? _walletProvider() : nullptr;
    if (wallet == nullptr) {
        throw std::logic_error("DataManager: no wallet record");
    }
    return *wallet;
}

// Neither Unlocked helper takes the lock, so the caller must already hold it.
Engine::Task<int32_t> DataManager::ReadUnlockedAsync() {
    Engine::Task<int32_t> read = Wallet().GetCoinCountAsync();
    _coinCount = co_await read;
    co_return _coinCount;
}

Engine::Task<> DataManager::WriteUnlockedAsync(int32_t value) {
    _coinCount = value;
    Engine::Task<> write = Wallet().SetCoinCountAsync(value);
    co_await write;
}

Engine::Task<> DataManager::InitializeAsync() {
    Engine::Task<int32_t> read = GetCoinCountAsync();
    co_await read;
}

Engine::Task<int32_t> DataManager::GetCoinCountAsync() {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    // The releaser is a named local so that the lock is held across the awaits below, until the
    // coroutine ends.
    const auto releaser = co_await lock;
    Engine::Task<int32_t> read = ReadUnlockedAsync();
    co_return co_await read;
}

Engine::Task<> DataManager::SetCoinCountAsync(int32_t value) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    const auto releaser = co_await lock;
    Engine::Task<> write = WriteUnlockedAsync(value);
    co_await write;
}

Engine::Task<int32_t> DataManager::AddCoinAsync(int32_t amount) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    const auto releaser = co_await lock;
    Engine::Task<int32_t> read = ReadUnlockedAsync();
    // Summed in 64 bits so the overflow can be seen: 2147483000 + 1000 gives 2147484000, which is
    // then held at 2147483647.
    const int64_t sum = int64_t{co_await read} + amount;
    // Held in range: a wrapped balance would turn a large reward into a debt.
    const auto balance = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    Engine::Task<> write = WriteUnlockedAsync(balance);
    co_await write;
    co_return balance;
}

Engine::Task<DataManager::GrantResult> DataManager::AddCoinForGrantAsync(int32_t amount,
                                                                         std::string grantId) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    const auto releaser = co_await lock;
    Engine::Task<Economy::WalletSaveData::GrantResult> grant =
        Wallet().AddCoinsForGrantAsync(std::move(grantId), amount);
    const Economy::WalletSaveData::GrantResult stored = co_await grant;
    // The wallet's answer carries the balance, so the cache is refreshed without a second read,
    // also when the grant was already paid.
    _coinCount = stored.balance;
    co_return GrantResult{stored.added, stored.saved, stored.balance};
}

Engine::Task<std::optional<int32_t>> DataManager::TrySubtractCoinAsync(int32_t amount) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    const auto releaser = co_await lock;
    // This works from the cache, not the record, so before the first read the balance counts as 0
    // and any positive amount is refused. With 50 coins, spending 50 leaves 0 and succeeds, while
    // 80 gives -30 and is refused.
    const int64_t rest = int64_t{_coinCount} - amount;
    if (rest < 0) {
        co_return std::nullopt;
    }
    // Only the upper bound needs holding: rest is not negative here, but a negative amount can
    // push it past the int32 range.
    const auto balance = static_cast<int32_t>(std::min<int64_t>(rest, std::numeric_limits<int32_t>::max()));
    Engine::Task<> write = WriteUnlockedAsync(balance);
    co_await write;
    co_return balance;
}

Engine::Task<DataManager::ClaimResult> DataManager::ClaimEconomyMigrationRewardAsync(int32_t rewardAmount) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _balanceLock.LockAsync();
    const auto releaser = co_await lock;
    Engine::Task<int32_t> claim = Wallet().ClaimEconomyMigrationRewardAsync(rewardAmount);
    ClaimResult result;
    result.claimed = co_await claim;
    // The claim answers the claimed amount, not the balance, so the balance is read again under
    // the same lock.
    Engine::Task<int32_t> read = ReadUnlockedAsync();
    result.balance = co_await read;
    co_return result;
}

}  // namespace Plumwick
