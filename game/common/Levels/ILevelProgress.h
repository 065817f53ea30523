#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/common/Events/LevelType.h"

namespace Plumwick::Levels {

class ILevelSupplier;

// What the ads, the shop, the store and the offers ask of the level flow (LevelManager), reached
// through GameServices::LevelProgress. Main thread only.
class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;

    // The level number being played; while 0, the first run of digits in the active scene's name.
    virtual int32_t CurrentLevelId() = 0;
    // The id of the level being played; none before the first start.
    virtual const std::optional<std::string>& CurrentLevelID() const = 0;
    virtual std::string GetLevelID(int32_t levelNo, LevelType type = LevelType::Main) = 0;
    // The supplier of the current language group; null before the records are loaded.
    virtual ILevelSupplier* CurrentLevelSupplier() = 0;
    // The reached level number (1-based), clamped into 1..TotalLevelCount.
    virtual Engine::Task<int32_t> GetReachedLevelNoAsync() = 0;
    virtual Engine::Task<int32_t> GetUnlockedHintCountAsync() = 0;
    virtual bool IsCurrentLevelPlaying() const = 0;
    // Records an unlocked hint of the current level; fire-and-forget.
    virtual void UnlockHint(int32_t hintNo, bool isFromHintPanel) = 0;
    virtual float GetCurrentLevelAverageDurationSeconds(float fallback) = 0;
};

}  // namespace Plumwick::Levels
