#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/SafeValues/SafeInt.h"
#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace Plumwick::Economy {

struct WalletSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    KerboStudio::KerboLibs::AntiCheat::Core::SafeInt CoinAmount;
    bool InitialCoinApplied = false;
    int32_t EconomyMigrationVersion = 0;
    bool IsEconomyMigrationPopupPending = false;
    bool EconomyMigrationRewardClaimed = false;
    // Ids of the latest grants paid into CoinAmount, stored in the same save as their coins: a
    // grant is paid iff its id is here. Oldest first, at most MAX_GRANT_IDS.
    std::vector<std::string> GrantIds;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{
            JsonProperty("AppVersion", &WalletSaveDataContainer::AppVersion),
            JsonProperty("CoinAmount", &WalletSaveDataContainer::CoinAmount),
            JsonProperty("InitialCoinApplied", &WalletSaveDataContainer::InitialCoinApplied),
            JsonProperty("EconomyMigrationVersion", &WalletSaveDataContainer::EconomyMigrationVersion),
            JsonProperty("IsEconomyMigrationPopupPending",
                         &WalletSaveDataContainer::IsEconomyMigrationPopupPending),
            JsonProperty("EconomyMigrationRewardClaimed",
                         &WalletSaveDataContainer::EconomyMigrationRewardClaimed),
            JsonProperty("GrantIds", &WalletSaveDataContainer::GrantIds)};
    }
};

// The stored coin balance and the once-only coin grants, in "WalletSaveData". During play only the
// coin cache (DataManager) writes the balance, driven by the economy manager.
class WalletSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<WalletSaveData, WalletSaveDataContainer> {
public:
    static constexpr const char* FILE_NAME = "WalletSaveData";
    static constexpr const char* LEGACY_COIN_PLAYER_PREFS_KEY = "kerbo.plumwick.coinCount";
    static constexpr const char* LEGACY_REACHED_LEVEL_PLAYER_PREFS_KEY =
        "MainLevelSupplier_kerbo.plumwick.reachedLevelIndex";
    static constexpr int32_t LEGACY_DEFAULT_INITIAL_COIN_AMOUNT = 20;
    // A grant stays pending only until its coins are stored, so only the latest few need keeping.
    static constexpr size_t MAX_GRANT_IDS = 64;

    struct GrantResult final {
        bool added = false;  // false: the id was already paid
        bool saved = false;  // the record, with the coins and the id, is on disk
        int32_t balance = 0;
    };

    WalletSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter);

    Engine::Task<int32_t> GetCoinCountAsync();
    // A failed write is not reported to the caller (the balance stays in memory for the next save)
    // but is logged with the record's name.
    Engine::Task<> SetCoinCountAsync(int32_t amount);
    // Sets the balance to the remote configuration's initial amount once per install.
    Engine::Task<> ApplyInitialCoinIfNeededAsync();
    // Adds the coins and keeps the grant's id in one save, unless the id was paid already; the
    // record is saved either way, so `saved` tells whether the grant is stored.
    Engine::Task<GrantResult> AddCoinsForGrantAsync(std::string grantId, int32_t amount);
    bool HoldsGrant(const std::string& grantId) const;
    // The coins actually added (the balance is clamped at the int32 maximum).
    Engine::Task<int32_t> ClaimEconomyMigrationRewardAsync(int32_t rewardAmount);
    Engine::Task<bool> ShouldShowEconomyMigrationPopupAsync();
    Engine::Task<bool> ClaimEconomyMigrationRewardIfPendingAsync();

protected:
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;

private:
    void ApplyLegacyCarryOver();
    Engine::Task<> SaveLoggingFailureAsync(DataSetter setter, const char* operation);
};

}  // namespace Plumwick::Economy

// Instantiated once, in WalletSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Economy::WalletSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::Economy::WalletSaveData, ::Plumwick::Economy::WalletSaveDataContainer>;
