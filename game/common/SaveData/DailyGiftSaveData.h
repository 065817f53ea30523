#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/SafeValues/SafeInt.h"
#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

// Times are UTC Unix seconds.
struct DailyGiftSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    KerboStudio::KerboLibs::AntiCheat::Core::SafeInt CurrentRewardIndex;
    int64_t LastClaimUnixTime = 0;
    // 0: ready now, with no expiry.
    int64_t NextRewardReadyUnixTime = 0;
    int64_t LastReadyEventUnixTime = -1;
    // -1: none.
    int64_t PendingAutoOpenReadyUnixTime = -1;
    int64_t LastAutoOpenReadyUnixTime = -1;
    // A claim saved but whose coins may not be in the wallet yet: the wallet grant id and the coins.
    // Empty: none.
    std::string PendingClaimGrantId;
    int32_t PendingClaimAmount = 0;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{
            JsonProperty("AppVersion", &DailyGiftSaveDataContainer::AppVersion),
            JsonProperty("CurrentRewardIndex", &DailyGiftSaveDataContainer::CurrentRewardIndex),
            JsonProperty("LastClaimUnixTime", &DailyGiftSaveDataContainer::LastClaimUnixTime),
            JsonProperty("NextRewardReadyUnixTime", &DailyGiftSaveDataContainer::NextRewardReadyUnixTime),
            JsonProperty("LastReadyEventUnixTime", &DailyGiftSaveDataContainer::LastReadyEventUnixTime),
            JsonProperty("PendingAutoOpenReadyUnixTime",
                         &DailyGiftSaveDataContainer::PendingAutoOpenReadyUnixTime),
            JsonProperty("LastAutoOpenReadyUnixTime", &DailyGiftSaveDataContainer::LastAutoOpenReadyUnixTime),
            JsonProperty("PendingClaimGrantId", &DailyGiftSaveDataContainer::PendingClaimGrantId),
            JsonProperty("PendingClaimAmount", &DailyGiftSaveDataContainer::PendingClaimAmount)};
    }
};

// The daily gift's stored cycle, in "DailyGiftSaveData". The writers other than the claim ignore the
// save's success flag.
class DailyGiftSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<DailyGiftSaveData,
                                                                DailyGiftSaveDataContainer> {
public:
    static constexpr const char* FILE_NAME = "DailyGiftSaveData";
    static constexpr int32_t TOTAL_REWARD_COUNT = 7;

    DailyGiftSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter);

    // The record's one container for the whole run.
    Engine::Task<DailyGiftSaveDataContainer*> GetDailyGiftDataAsync();
    // True when written; the container holds the new values either way. With a grant id, the claim's
    // coins are marked pending in the same save.
    Engine::Task<bool> SetClaimedAsync(int32_t nextRewardIndex, int64_t lastClaimUnixTime,
                                       int64_t nextRewardReadyUnixTime, std::string pendingGrantId = {},
                                       int32_t pendingAmount = 0);
    // Forgets the pending claim once its coins are stored, unless another claim has taken its place.
    Engine::Task<bool> ClearPendingClaimAsync(std::string grantId);
    // Back to day 1; the pending auto-open mark is kept.
    Engine::Task<> ResetAsync();
    Engine::Task<> SetLastReadyEventUnixTimeAsync(int64_t readyUnixTime);
    Engine::Task<> SetAutoOpenStateAsync(int64_t pendingReadyUnixTime, int64_t lastAutoOpenReadyUnixTime);

protected:
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;
};

// Instantiated once, in DailyGiftSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::DailyGiftSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<::DailyGiftSaveData,
                                                                         ::DailyGiftSaveDataContainer>;
