/*
 * Keeps the coin balance together with the marks that stop coins from being given twice: the
 * initial-coin flag, the paid grant ids and the pending migration flag. Changes are made inside a
 * setter passed to the base class's save, so the coins and their mark go to disk in one write. A
 * first load without a file carries over the old preferences and writes the record at once. Failed
 * writes are logged, while the changed values remain in memory.
 */
#include "game/common/SaveData/WalletSaveData.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/SafeValues/PreferenceExtensions.h"
#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "game/common/RemoteConfig/FRCController.h"

namespace Plumwick::Economy {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;

Engine::Task<> WalletSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter) {
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<WalletSaveDataContainer>>(), FILE_NAME,
                             std::move(adapter));
}

Engine::Task<FileOperationResult> WalletSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    // Only a missing file leads to the carry-over and the write. After a Failed load nothing is
    // written, so defaults do not replace a file that merely could not be read.
    if (result == FileOperationResult::NoData) {
        ApplyLegacyCarryOver();
        // The load holds the record's lock, so the write goes through the internal step.
        Engine::Task<bool> save = SaveInternalAsync();
        // A failed write does not change the load's result; the carried values stay in memory, and
        // with still no file the next run repeats the carry-over.
        if (!co_await save) {
            Engine::Log::Error(std::string(FILE_NAME) + ": the first write after the load failed");
        }
    }
    co_return result;
}

// Recognises an earlier install by either old key. With 350 stored coins the balance becomes 350;
// with only a reached level it becomes 20; with neither key the record stays untouched, so the
// initial grant can still apply.
void WalletSaveData::ApplyLegacyCarryOver() {
    const bool hasLegacyCoins = PreferenceExtensions::HasFromPreferences(LEGACY_COIN_PLAYER_PREFS_KEY);
    const bool hasLegacyLevel = Engine::PlayerPrefs::HasKey(LEGACY_REACHED_LEVEL_PLAYER_PREFS_KEY);
    if (!hasLegacyCoins && !hasLegacyLevel) {
        return;
    }
    WalletSaveDataContainer& container = DataContainer();
    container.CoinAmount =
        hasLegacyCoins
            ? SafeInt(PreferenceExtensions::GetFromPreferences<int32_t>(LEGACY_COIN_PLAYER_PREFS_KEY, 0))
            : SafeInt(LEGACY_DEFAULT_INITIAL_COIN_AMOUNT);
    // Marks the initial grant as done, otherwise ApplyInitialCoinIfNeededAsync would later replace
    // the carried balance with the configured amount.
    container.InitialCoinApplied = true;
}

// Serves callers that do not need the outcome of the write. The operation text is read after the
// wait, so the pointer must stay valid until then; the callers here pass string literals.
Engine::Task<> WalletSaveData::SaveLoggingFailureAsync(DataSetter setter, const char* operation) {
    Engine::Task<bool> save = SaveAsync(std::move(setter));
    if (!co_await save) {
        // The new values stay in memory; the next successful save of the record writes them.
        Engine::Log::Error(std::string(FILE_NAME) + ": " + operation + " could not be written");
    }
}

Engine::Task<int32_t> WalletSaveData::GetCoinCountAsync() {
    Engine::Task<WalletSaveDataContainer*> container = GetDataContainerAsync();
    const WalletSaveDataContainer* const data = co_await container;
    co_return data->CoinAmount.Value();
}

// Replaces the balance rather than adding to it, so the caller must pass the full new total.
Engine::Task<> WalletSaveData::SetCoinCountAsync(int32_t amount) {
    Engine::Task<> save = SaveLoggingFailureAsync(
        [amount](WalletSaveDataContainer& container) { container.CoinAmount = SafeInt(amount); },
        "the coin balance");
    co_await save;
}

Engine::Task<> WalletSaveData::ApplyInitialCoinIfNeededAsync() {
    Engine::Task<> save = SaveLoggingFailureAsync(
        [](WalletSaveDataContainer& container) {
            // Checking and setting the flag within the same setter makes repeated calls harmless:
            // a later call leaves the balance alone, though the record is still saved.
            if (container.InitialCoinApplied) {
                return;
            }
            container.CoinAmount = SafeInt(Plumwick::Shell::FRCController::GetInitialCoinAmount());
            container.InitialCoinApplied = true;
        },
        "the initial coin grant");
    co_await save;
}

// Looks at the ids in memory without waiting for a load or save. An id can therefore be found here
// although its write failed, and an id already dropped from the list is no longer found.
bool WalletSaveData::HoldsGrant(const std::string& grantId) const {
    const std::vector<std::string>& ids = DataContainer().GrantIds;
    return std::find(ids.begin(), ids.end(), grantId) != ids.end();
}

Engine::Task<WalletSaveData::GrantResult> WalletSaveData::AddCoinsForGrantAsync(std::string grantId,
                                                                                int32_t amount) {
    // An empty id would be stored like any other, and every later grant without an id would then
    // count as already paid.
    if (grantId.empty()) {
        throw std::invalid_argument("grantId");
    }
    GrantResult result;
    // The setter captures locals by reference; they live in this coroutine's frame, and the save
    // is awaited before the frame ends.
    Engine::Task<bool> save = SaveAsync([&](WalletSaveDataContainer& container) {
        std::vector<std::string>& ids = container.GrantIds;
        // A repeated id changes nothing but still goes through the save. So after a failed write,
        // calling again with the same id adds no coins and yet can bring the earlier ones to disk.
        if (std::find(ids.begin(), ids.end(), grantId) != ids.end()) {
            return;
        }
        // Widening to 64 bits before adding avoids int32 overflow: 2147483600 + 100 gives
        // 2147483700, which is then clamped to 2147483647.
        const int64_t sum = int64_t{container.CoinAmount.Value()} + amount;
        container.CoinAmount = SafeInt(static_cast<int32_t>(std::clamp<int64_t>(
            sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
        ids.push_back(grantId);
        // Trims from the front, where the oldest ids are: with 65 ids, the range up to end - 64
        // holds one id, and that one is removed.
        if (ids.size() > MAX_GRANT_IDS) {
            ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(MAX_GRANT_IDS));
        }
        result.added = true;
    });
    result.saved = co_await save;
    if (!result.saved) {
        Engine::Log::Error(std::string(FILE_NAME) + ": the grant " + grantId + " could not be written");
    }
    // Read after the save, so it is the balance in memory even when the write failed or the id was
    // a duplicate.
    result.balance = DataContainer().CoinAmount.Value();
    co_return result;
}

Engine::Task<int32_t> WalletSaveData::ClaimEconomyMigrationRewardAsync(int32_t rewardAmount) {
    int32_t claimed = 0;
    Engine::Task<> save = SaveLoggingFailureAsync(
        [rewardAmount, &claimed](WalletSaveDataContainer& container) {
            // The pending flag allows one payout; without it the result stays 0. It is cleared in
            // the same save that adds the coins.
            if (!container.IsEconomyMigrationPopupPending) {
                return;
            }
            const int64_t oldBalance = container.CoinAmount.Value();
            const int64_t newBalance =
                std::min<int64_t>(oldBalance + rewardAmount, std::numeric_limits<int32_t>::max());
            // Reports the real gain after clamping: a balance of 2147483640 with a reward of 50
            // ends at 2147483647, so 7 is returned.
            claimed = static_cast<int32_t>(newBalance - oldBalance);
            container.CoinAmount = SafeInt(static_cast<int32_t>(newBalance));
            container.IsEconomyMigrationPopupPending = false;
        },
        "the economy migration reward");
    co_await save;
    co_return claimed;
}

Engine::Task<bool> WalletSaveData::ShouldShowEconomyMigrationPopupAsync() {
    return Engine::Task<bool>::FromResult(false);
}

Engine::Task<bool> WalletSaveData::ClaimEconomyMigrationRewardIfPendingAsync() {
    return Engine::Task<bool>::FromResult(false);
}

}  // namespace Plumwick::Economy

template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Economy::WalletSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::Economy::WalletSaveData, ::Plumwick::Economy::WalletSaveDataContainer>;
