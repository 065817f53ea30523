/*
 * Keeps the daily gift's progress, with each change written as a lambda that SaveAsync applies to
 * the container. A claim takes two steps: SetClaimedAsync stores the new schedule together with a
 * pending grant, and ClearPendingClaimAsync later removes that grant by its id. The two claim
 * methods report whether the save worked; the reset and the two marker setters drop that result.
 */
#include "game/common/SaveData/DailyGiftSaveData.h"

#include <string>
#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;

Engine::Task<> DailyGiftSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter) {
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<DailyGiftSaveDataContainer>>(),
                             FILE_NAME, std::move(adapter));
}

Engine::Task<FileOperationResult> DailyGiftSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    // Only NoData leads to a write, so another result, such as a failed read, does not replace the
    // stored data with defaults. The caller still receives NoData after the write.
    if (result == FileOperationResult::NoData) {
        // The load holds the record's lock, so the write goes through the internal step.
        Engine::Task<bool> save = SaveInternalAsync();
        co_await save;
    }
    co_return result;
}

Engine::Task<DailyGiftSaveDataContainer*> DailyGiftSaveData::GetDailyGiftDataAsync() {
    return GetDataContainerAsync();
}

Engine::Task<bool> DailyGiftSaveData::SetClaimedAsync(int32_t nextRewardIndex, int64_t lastClaimUnixTime,
                                                      int64_t nextRewardReadyUnixTime,
                                                      std::string pendingGrantId, int32_t pendingAmount) {
    // The lambda refers to this coroutine's own parameters, which live in its frame, so the save
    // must be awaited before the method returns.
    Engine::Task<bool> save = SaveAsync([&](DailyGiftSaveDataContainer& data) {
        data.CurrentRewardIndex = SafeInt(nextRewardIndex);
        data.LastClaimUnixTime = lastClaimUnixTime;
        data.NextRewardReadyUnixTime = nextRewardReadyUnixTime;
        // The grant goes into the same save as the schedule, so if the game stops right
        // afterwards, its id and amount are still on record. An empty id leaves an earlier pending
        // grant as it was.
        if (!pendingGrantId.empty()) {
            data.PendingClaimGrantId = pendingGrantId;
            data.PendingClaimAmount = pendingAmount;
        }
    });
    co_return co_await save;
}

Engine::Task<bool> DailyGiftSaveData::ClearPendingClaimAsync(std::string grantId) {
    Engine::Task<bool> save = SaveAsync([&](DailyGiftSaveDataContainer& data) {
        // Clears only the grant that was named: if "B" is pending, a late call for "A" changes
        // nothing, though the save still runs.
        if (data.PendingClaimGrantId == grantId) {
            data.PendingClaimGrantId.clear();
            data.PendingClaimAmount = 0;
        }
    });
    co_return co_await save;
}

Engine::Task<> DailyGiftSaveData::ResetAsync() {
    // The pending grant and PendingAutoOpenReadyUnixTime are not touched, so a grant still
    // outstanding survives a reset.
    Engine::Task<bool> save = SaveAsync([](DailyGiftSaveDataContainer& data) {
        data.CurrentRewardIndex = SafeInt(0);
        data.LastClaimUnixTime = 0;
        data.NextRewardReadyUnixTime = 0;
        // Both marks become -1 and not 0, because the ready time above is now 0 and a mark of 0
        // would equal it.
        data.LastAutoOpenReadyUnixTime = -1;
        data.LastReadyEventUnixTime = -1;
    });
    co_await save;
}

Engine::Task<> DailyGiftSaveData::SetLastReadyEventUnixTimeAsync(int64_t readyUnixTime) {
    Engine::Task<bool> save = SaveAsync(
        [readyUnixTime](DailyGiftSaveDataContainer& data) { data.LastReadyEventUnixTime = readyUnixTime; });
    co_await save;
}

Engine::Task<> DailyGiftSaveData::SetAutoOpenStateAsync(int64_t pendingReadyUnixTime,
                                                        int64_t lastAutoOpenReadyUnixTime) {
    // Both times change in one save, so the stored pair always comes from the same call.
    Engine::Task<bool> save = SaveAsync([=](DailyGiftSaveDataContainer& data) {
        data.PendingAutoOpenReadyUnixTime = pendingReadyUnixTime;
        data.LastAutoOpenReadyUnixTime = lastAutoOpenReadyUnixTime;
    });
    co_await save;
}

// Explicit instantiation places the save templates' code for this record in this file; the leading
// :: names types in the global namespace.
template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<::DailyGiftSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<::DailyGiftSaveData,
                                                                  ::DailyGiftSaveDataContainer>;
