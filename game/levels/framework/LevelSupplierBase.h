#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "game/levels/framework/LevelStatus.h"

class ProgressionSaveData;

namespace Plumwick::Levels {

// One language group's level order and the player's progress in it, read from the progression
// record. Screens read the reached level and each level's status through it.
class LevelSupplierBase {
public:
    explicit LevelSupplierBase(std::shared_ptr<::ProgressionSaveData> progression, int32_t totalLevelCount)
        : _progression(std::move(progression)), _totalLevelCount(totalLevelCount) {}
    virtual ~LevelSupplierBase() = default;

    // 1-based position in the order; 1 without a record.
    virtual Engine::Task<int32_t> GetReachedLevelNoAsync();
    // Locked when nothing is stored for the number; a failing read faults the task.
    virtual Engine::Task<LevelStatus> GetLevelStatusAsync(int32_t levelNo);
    int32_t TotalLevelCount() const { return _totalLevelCount; }

private:
    std::shared_ptr<::ProgressionSaveData> _progression;
    int32_t _totalLevelCount;
};

}  // namespace Plumwick::Levels
