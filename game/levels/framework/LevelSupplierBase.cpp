#include "game/levels/framework/LevelSupplierBase.h"

#include "game/shell/SaveData/ProgressionSaveData.h"

namespace Plumwick::Levels {

Engine::Task<int32_t> LevelSupplierBase::GetReachedLevelNoAsync() {
    if (_progression == nullptr) {
        co_return 1;
    }
    // Keep the record alive across the await.
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    co_return co_await record->GetReachedLevelNoAsync(_totalLevelCount);
}

Engine::Task<LevelStatus> LevelSupplierBase::GetLevelStatusAsync(int32_t levelNo) {
    if (_progression == nullptr) {
        co_return LevelStatus::Locked;
    }
    const std::shared_ptr<::ProgressionSaveData> record = _progression;
    co_return co_await record->GetLevelStatusAsync(levelNo);
}

}  // namespace Plumwick::Levels
