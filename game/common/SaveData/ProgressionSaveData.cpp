/*
 * Loads the progression record, takes over older per-level preferences when there is none, and
 * gives checked access to its values. Migration copies numbers in unchecked, and the getters clamp
 * them on the way out without changing the container. Frozen level orders are validated both
 * before saving and after reading, since the level total may differ between the two. InitAsync has
 * to receive the scene set before the load, as its size decides how many levels are migrated.
 */
#include "game/common/SaveData/ProgressionSaveData.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "game/common/Levels/LevelSceneSet.h"

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;
using Plumwick::Levels::LevelStatus;

namespace {

// Fills "{0}" with the supplier name and "{1}" with the level number.
std::string LegacyLevelKey(std::string_view format, int32_t levelNo) {
    // For level 12, "{0}LevelStatus_Level{1}" becomes "MainLevelSupplierLevelStatus_Level12". A
    // match advances i by 2 and the loop adds 1, which skips the three characters of the
    // placeholder.
    std::string key;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            key += ProgressionSaveData::LEGACY_SUPPLIER_NAME;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            key += std::to_string(levelNo);
            i += 2;
        } else {
            key += format[i];
        }
    }
    return key;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Engine::Task<> ProgressionSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter,
    std::shared_ptr<const Plumwick::Levels::LevelSceneSet> levelSceneSet) {
    // Stored before the base is initialized, so a load that follows already finds the scene set.
    _levelSceneSet = std::move(levelSceneSet);
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<ProgressionSaveDataContainer>>(),
                             FILE_NAME, std::move(jsonSerializerAdapter));
}

Engine::Task<FileOperationResult> ProgressionSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    if (result == FileOperationResult::NoData) {
        MigrateLegacyPreferences();
    }
    co_return result;
}

void ProgressionSaveData::MigrateLegacyPreferences() {
    ProgressionSaveDataContainer& container = DataContainer();
    container.LevelInfos.clear();
    container.ReachedLevelNo = Engine::PlayerPrefs::GetInt(LEGACY_REACHED_LEVEL_KEY, 1);
    // Without a scene set the count is 0: the reached level is still taken over, but LevelInfos
    // stays empty.
    const int32_t levelCount =
        _levelSceneSet ? static_cast<int32_t>(_levelSceneSet->LevelMetadatas().size()) : 0;
    for (int32_t levelNo = 1; levelNo <= levelCount; ++levelNo) {
        LevelInfo info;
        const std::string statusKey = LegacyLevelKey(LEGACY_STATUS_KEY_FORMAT, levelNo);
        // A level without a status key keeps the default, Locked. The cast does not check the
        // number, which is why GetLevelStatusAsync passes it through ClampLevelStatus.
        if (Engine::PlayerPrefs::HasKey(statusKey)) {
            info.Status = static_cast<LevelStatus>(Engine::PlayerPrefs::GetInt(statusKey, 3));
        }
        // Comes after the status on purpose of order: a skip mark overrides whatever status was
        // read above.
        if (Engine::PlayerPrefs::GetInt(LegacyLevelKey(LEGACY_SKIPPED_KEY_FORMAT, levelNo), 0) > 0) {
            info.Status = LevelStatus::Skipped;
        }
        info.UnlockedHintIndex =
            Engine::PlayerPrefs::GetInt(LegacyLevelKey(LEGACY_HINT_KEY_FORMAT, levelNo), 0);
        // Every level from 1 to the count gets an entry, even when none of its keys exist.
        container.LevelInfos.insert_or_assign(levelNo, info);
    }
}

bool ProgressionSaveData::IsValidLevelOrder(const std::vector<int32_t>* order, int32_t total) {
    // The size is compared as a signed 64-bit value, so a negative total never matches. An empty
    // order with total 0 passes.
    if (order == nullptr || static_cast<int64_t>(order->size()) != total) {
        return false;
    }
    std::unordered_set<int32_t> seen;
    for (const int32_t levelId : *order) {
        // insert reports false for an id already seen. With total 3, {10, 30, 20} is valid, while
        // {1, 1, 2} and {0, 1, 2} are not.
        if (levelId <= 0 || !seen.insert(levelId).second) {
            return false;
        }
    }
    return true;
}

Engine::Task<ProgressionSaveData::FrozenLevelOrder> ProgressionSaveData::TryGetFrozenLevelOrderAsync(
    bool isEnglish, int32_t total) {
    Engine::Task<ProgressionSaveDataContainer*> get = GetDataContainerAsync();
    const ProgressionSaveDataContainer* const container = co_await get;
    const bool hasOrder = isEnglish ? container->HasFrozenLevelOrderEn : container->HasFrozenLevelOrderGlobal;
    const std::vector<int32_t>& order =
        isEnglish ? container->FrozenLevelOrderEn : container->FrozenLevelOrderGlobal;
    // Having no stored order is a normal case and returns without a warning, unlike an invalid one
    // below.
    if (!hasOrder || order.empty()) {
        co_return FrozenLevelOrder{};
    }
    // An order saved for 50 levels fails here once the total is 60, and the caller gets no order.
    // The stored one is left in place.
    if (IsValidLevelOrder(order, total)) {
        co_return FrozenLevelOrder{true, order};
    }
    Engine::Log::Warning(std::string("[LevelOrder] Frozen level order is invalid. isEnglish=") +
                         BoolText(isEnglish));
    co_return FrozenLevelOrder{};
}

Engine::Task<bool> ProgressionSaveData::SaveFrozenLevelOrderAsync(bool isEnglish, std::vector<int32_t> order,
                                                                  int32_t total) {
    if (!IsValidLevelOrder(order, total)) {
        Engine::Log::Error(std::string("[LevelOrder] Cannot save invalid frozen level order. isEnglish=") +
                           BoolText(isEnglish));
        // This method is not a coroutine, so the refusal is returned as an already finished task
        // and no save is started.
        return Engine::Task<bool>::FromResult(false);
    }
    // The order is moved into the lambda, which therefore does not depend on this call's
    // parameters. Each language group has its own flag and list, so saving one leaves the other
    // untouched.
    return SaveAsync([isEnglish, stored = std::move(order)](ProgressionSaveDataContainer& container) {
        if (isEnglish) {
            container.HasFrozenLevelOrderEn = true;
            container.FrozenLevelOrderEn = stored;
        } else {
            container.HasFrozenLevelOrderGlobal = true;
            container.FrozenLevelOrderGlobal = stored;
        }
    });
}

// With total 5, a stored 7 gives 5 and a stored 0 gives 1. The total is tested first because the
// upper limit would otherwise return 0 for a total of 0.
int32_t ProgressionSaveData::ClampReachedLevelNo(int32_t reachedLevelNo, int32_t total) {
    if (reachedLevelNo < 1 || total < 1) {
        return 1;
    }
    return reachedLevelNo > total ? total : reachedLevelNo;
}

LevelStatus ProgressionSaveData::ClampLevelStatus(LevelStatus status) {
    // An enum filled by a cast can hold a number that matches no case; such a value falls out of
    // the switch to Locked.
    switch (status) {
        case LevelStatus::Completed:
        case LevelStatus::Skipped:
        case LevelStatus::Current:
        case LevelStatus::Locked:
            return status;
    }
    return LevelStatus::Locked;
}

Engine::Task<int32_t> ProgressionSaveData::GetReachedLevelNoAsync(int32_t total) {
    Engine::Task<ProgressionSaveDataContainer*> get = GetDataContainerAsync();
    const ProgressionSaveDataContainer* const container = co_await get;
    co_return ClampReachedLevelNo(container->ReachedLevelNo, total);
}

Engine::Task<LevelStatus> ProgressionSaveData::GetLevelStatusAsync(int32_t levelNo) {
    Engine::Task<ProgressionSaveDataContainer*> get = GetDataContainerAsync();
    const ProgressionSaveDataContainer* const container = co_await get;
    // find leaves the map as it is, so asking about an unknown level adds no entry to the record.
    const auto entry = container->LevelInfos.find(levelNo);
    co_return entry == container->LevelInfos.end() ? LevelStatus::Locked
                                                   : ClampLevelStatus(entry->second.Status);
}

// The header declares these templates extern, so their member code is generated here; without
// these lines the users of the header would fail to link.
template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::ProgressionSaveDataTypes::ProgressionSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::ProgressionSaveData, ::ProgressionSaveDataTypes::ProgressionSaveDataContainer>;
