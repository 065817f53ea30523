/*
 * Reads and writes the player's progress in the shared progression record, and looks up level
 * scenes in the scene set. Finishing or skipping a level first checks that level's stored status,
 * then moves the reached number on, which takes two saves: one for the number and one to mark the
 * newly reached level Current. Without a record, reads fall back to fixed answers, while a write
 * that gets as far as needing the record throws. The reached number is also cached, and the cache
 * decides whether moving it needs a save at all.
 */
#include "game/levels/framework/LevelSupplierBase.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/levels/framework/MainLevelSupplier.h"

namespace Plumwick::Levels {

LevelSupplierBase::LevelSupplierBase(std::shared_ptr<const LevelSceneSet> sceneSet,
                                     std::shared_ptr<::ProgressionSaveData> progression)
    : levelSceneSet(std::move(sceneSet)), _progression(std::move(progression)) {}

std::unique_ptr<LevelSupplierBase> LevelSupplierBase::CreateForCurrentLanguage(
    std::shared_ptr<::ProgressionSaveData> progression) {
    return MainLevelSupplier::ForCurrentLanguage(std::move(progression));
}

std::shared_ptr<::ProgressionSaveData> LevelSupplierBase::RequireProgression() const {
    if (_progression == nullptr) {
        throw std::logic_error("LevelSupplierBase: the progression record is not loaded");
    }
    return _progression;
}

int32_t LevelSupplierBase::GetTotalLevelCount() const {
    if (levelSceneSet == nullptr) {
        throw std::logic_error("LevelSupplierBase::GetTotalLevelCount: no scene set");
    }
    return levelSceneSet->TotalSceneCount();
}

int32_t LevelSupplierBase::BaseTotalLevelCount() const {
    return levelSceneSet == nullptr ? 0 : levelSceneSet->TotalSceneCount();
}

const LevelSceneSet::SceneReference& LevelSupplierBase::GetSceneReference(int32_t idNo) const {
    if (levelSceneSet == nullptr) {
        throw std::logic_error("LevelSupplierBase::GetSceneReference: no scene set");
    }
    const LevelSceneSet::LevelMetadata* const metadata = levelSceneSet->GetLevelMetadata(idNo);
    if (metadata == nullptr) {
        throw std::logic_error("LevelSupplierBase::GetSceneReference: no entry for id " +
                               std::to_string(idNo));
    }
    return metadata->SceneReference();
}

const LevelSceneSet::LevelMetadata* LevelSupplierBase::GetLevelMetadata(int32_t idNo) const {
    // The upper bound is the scene set's own count, not TotalLevelCount(), which a subclass may
    // override: ids point into the scene set, while level numbers follow the play order.
    if (idNo < 1 || levelSceneSet == nullptr || idNo > levelSceneSet->TotalSceneCount()) {
        return nullptr;
    }
    return levelSceneSet->GetLevelMetadata(idNo);
}

float LevelSupplierBase::GetAverageDurationSeconds(int32_t idNo, float fallback) const {
    const LevelSceneSet::LevelMetadata* const metadata = GetLevelMetadata(idNo);
    return metadata != nullptr ? metadata->AverageDurationSeconds() : fallback;
}

Engine::Task<LevelStatus> LevelSupplierBase::GetLevelStatusAsync(int32_t levelNo) {
    if (_progression == nullptr) {
        co_return LevelStatus::Locked;
    }
    // Keep the record alive across the await.
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    co_return co_await record->GetLevelStatusAsync(levelNo);
}

Engine::Task<> LevelSupplierBase::SetLevelStatusAsync(int32_t levelNo, LevelStatus status) {
    const std::shared_ptr<::ProgressionSaveData> record = RequireProgression();
    co_await record->SaveAsync(
        [levelNo, status](::ProgressionSaveData::ProgressionSaveDataContainer& container) {
            // Indexing creates a missing entry, so a level's first status write needs no separate
            // insert.
            container.LevelInfos[levelNo].Status = status;
        });
}

Engine::Task<int32_t> LevelSupplierBase::GetReachedLevelNoAsync() {
    if (_progression == nullptr) {
        // This fallback is not cached: ReachedLevelNo() still gives -1 if nothing was read or
        // written before.
        co_return 1;
    }
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    const int32_t total = TotalLevelCount();
    _reachedLevelNo = co_await record->GetReachedLevelNoAsync(total);
    co_return _reachedLevelNo;
}

Engine::Task<> LevelSupplierBase::SetReachedLevelNoAsync(int32_t value) {
    // Compared before the value is lowered to the total. With a total of 100 and 100 cached, 101
    // passes this check, becomes 100, is saved again, and level 100 is marked Current.
    if (_reachedLevelNo == value) {
        co_return;
    }
    const std::shared_ptr<::ProgressionSaveData> record = RequireProgression();
    const int32_t total = TotalLevelCount();
    if (value > total) {
        value = total;
    }
    // Cached before the save is awaited, so ReachedLevelNo() already gives the new number while
    // the save is pending.
    _reachedLevelNo = value;
    co_await record->SaveAsync([value](::ProgressionSaveData::ProgressionSaveDataContainer& container) {
        container.ReachedLevelNo = value;
    });
    co_await SetLevelStatusAsync(value, LevelStatus::Current);
}

void LevelSupplierBase::SetLatestReachedLevelNo(int32_t value) {
    // The supplier and the value are passed as parameters because a coroutine copies its
    // parameters into its frame. Captures would live in the temporary lambda object, which is gone
    // once this statement ends, while the task may still be suspended. Only the pointer is copied,
    // so the supplier has to outlive the task.
    [](LevelSupplierBase* supplier, int32_t reached) -> Engine::Task<> {
        std::string failure;
        try {
            co_await supplier->SetReachedLevelNoAsync(reached);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            Engine::Log::Error(
                KerboStudio::Core::Utilities::LogInfo("LevelSupplierBase", "SetLatestReachedLevelNo", failure)
                    .ToString());
        }
    }(this, value)
                                                            .Forget();
}

Engine::Task<bool> LevelSupplierBase::IsLevelCompletedBeforeAsync(int32_t levelNo) {
    const LevelStatus status = co_await GetLevelStatusAsync(levelNo);
    co_return status == LevelStatus::Completed || status == LevelStatus::Skipped;
}

Engine::Task<bool> LevelSupplierBase::IncreaseReachedLevelIndexAsync(int32_t levelNo) {
    // A replay stops here: finishing an already completed level 3 while 10 is reached does not
    // pull the reached number back to 4.
    if (co_await IsLevelCompletedBeforeAsync(levelNo)) {
        co_return false;
    }
    co_await SetReachedLevelNoAsync(levelNo + 1);
    co_return true;
}

Engine::Task<bool> LevelSupplierBase::SucceedLevelAsync(int32_t levelNo) {
    SendLevelCompleteEvent(levelNo);
    // The check inside needs the level's old status. If Completed were stored before this call, it
    // would return false and the reached number would not move.
    co_return co_await IncreaseReachedLevelIndexAsync(levelNo);
}

Engine::Task<bool> LevelSupplierBase::SkipLevelAsync(int32_t levelNo) {
    // Has to run before Skipped is stored. Otherwise the check inside would find the level already
    // skipped and never move on. On the last level the next number is lowered back to this one and
    // marked Current, and the write below then replaces that with Skipped.
    const bool moved = co_await IncreaseReachedLevelIndexAsync(levelNo);
    co_await SetLevelStatusAsync(levelNo, LevelStatus::Skipped);
    SendLevelSkipEvent(levelNo);
    co_return moved;
}

Engine::Task<bool> LevelSupplierBase::IsHintUnlockedAsync(int32_t levelNo, int32_t hintNo) {
    if (_progression == nullptr) {
        co_return false;
    }
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    const ::ProgressionSaveData::ProgressionSaveDataContainer* const container =
        co_await record->GetDataContainerAsync();
    const auto entry = container->LevelInfos.find(levelNo);
    // The stored index covers the lower hints as well: with 3 stored, hints 1 to 3 are unlocked
    // and hint 4 is not.
    co_return entry != container->LevelInfos.end() && entry->second.UnlockedHintIndex >= hintNo;
}

Engine::Task<int32_t> LevelSupplierBase::GetUnlockedHintCountAsync(int32_t levelNo) {
    if (_progression == nullptr) {
        co_return 0;
    }
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    const ::ProgressionSaveData::ProgressionSaveDataContainer* const container =
        co_await record->GetDataContainerAsync();
    const auto entry = container->LevelInfos.find(levelNo);
    co_return entry == container->LevelInfos.end() ? 0 : entry->second.UnlockedHintIndex;
}

Engine::Task<> LevelSupplierBase::UnlockHintAsync(int32_t levelNo, int32_t hintNo, bool isFromHintPanel) {
    const std::shared_ptr<::ProgressionSaveData> record = RequireProgression();
    co_await record->SaveAsync(
        [levelNo, hintNo](::ProgressionSaveData::ProgressionSaveDataContainer& container) {
            // Storing 1 over 3 makes hints 2 and 3 read as locked again, so callers pass the
            // highest hint that should stay unlocked.
            container.LevelInfos[levelNo].UnlockedHintIndex = hintNo;
        });
    // Sent after the awaited save, so an unlock whose save throws is not reported.
    SendUseHintEvent(levelNo, hintNo, isFromHintPanel);
}

}  // namespace Plumwick::Levels
