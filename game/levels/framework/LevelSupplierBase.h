#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/common/Levels/ILevelSupplier.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/Levels/LevelStatus.h"

class ProgressionSaveData;

namespace Plumwick::Levels {

// One play order of the levels and the player's progress along it. Progress is keyed by level
// number and kept in the progression record, which every supplier shares, so a language switch
// keeps the reached level and the statuses. Main thread only.
class LevelSupplierBase : public ILevelSupplier {
public:
    // The scene set the supplier's ids point into; may be absent.
    std::shared_ptr<const LevelSceneSet> levelSceneSet;

    // Without a record progress reads as a new player's, and writes are std::logic_error.
    LevelSupplierBase(std::shared_ptr<const LevelSceneSet> sceneSet,
                      std::shared_ptr<::ProgressionSaveData> progression);
    ~LevelSupplierBase() override = default;
    // The supplier of the current language's group (MainLevelSupplier::ForCurrentLanguage).
    static std::unique_ptr<LevelSupplierBase> CreateForCurrentLanguage(
        std::shared_ptr<::ProgressionSaveData> progression);
    LevelSupplierBase(const LevelSupplierBase&) = delete;
    LevelSupplierBase& operator=(const LevelSupplierBase&) = delete;

    // The scene set entry's scene, unchecked: an id outside the set is std::out_of_range, an absent
    // entry or no scene set std::logic_error.
    virtual const LevelSceneSet::SceneReference& GetSceneReference(int32_t idNo) const;
    // Null when idNo is below 1, above the total scene count, or there is no scene set.
    virtual const LevelSceneSet::LevelMetadata* GetLevelMetadata(int32_t idNo) const;
    virtual float GetAverageDurationSeconds(int32_t idNo, float fallback) const;
    // Locked when nothing is stored for the number (or the stored value is no status).
    virtual Engine::Task<LevelStatus> GetLevelStatusAsync(int32_t levelNo);
    // The entry is created when missing.
    virtual Engine::Task<> SetLevelStatusAsync(int32_t levelNo, LevelStatus status);
    // The level id at a number of the current order.
    virtual std::string GetLevelID(int32_t levelNo) const = 0;
    // The number whose id equals levelId exactly; 0 when none does.
    virtual int32_t GetLevelNo(const std::string& levelId) const = 0;
    // "c_start_level" and its companions; runs synchronously inside the level start.
    virtual void SendLevelStartEvent(int32_t levelNo) = 0;

    int32_t TotalLevelCount() const { return GetTotalLevelCount(); }
    // The scene set's total scene count; 0 without a scene set.
    int32_t BaseTotalLevelCount() const;

    // The reached level number, read from the record (clamped into 1..TotalLevelCount, since stored
    // values of older generations are unchecked) and cached.
    virtual Engine::Task<int32_t> GetReachedLevelNoAsync();
    // Nothing when the cache already holds the value; else lowered to the total, cached, saved, and
    // that level made Current.
    Engine::Task<> SetReachedLevelNoAsync(int32_t value);
    // The cached value; -1 until first read or written.
    int32_t ReachedLevelNo() const override { return _reachedLevelNo; }
    // SetReachedLevelNoAsync without waiting; a failure is logged.
    void SetLatestReachedLevelNo(int32_t value);

    // Whether the reached level moved. The caller stores Completed for the level itself afterwards.
    Engine::Task<bool> SucceedLevelAsync(int32_t levelNo);
    // Whether the reached level moved; the level is stored Skipped.
    Engine::Task<bool> SkipLevelAsync(int32_t levelNo);

    Engine::Task<bool> IsHintUnlockedAsync(int32_t levelNo, int32_t hintNo);
    Engine::Task<int32_t> GetUnlockedHintCountAsync(int32_t levelNo);
    // Replaces the stored count (never raised to a maximum), then reports the hint.
    Engine::Task<> UnlockHintAsync(int32_t levelNo, int32_t hintNo, bool isFromHintPanel);

protected:
    // The scene set's total scene count; std::logic_error without a scene set.
    virtual int32_t GetTotalLevelCount() const;
    // False (and nothing changed) when the level was completed or skipped before; else the next
    // number becomes the reached one, whatever was stored.
    virtual Engine::Task<bool> IncreaseReachedLevelIndexAsync(int32_t levelNo);
    virtual Engine::Task<bool> IsLevelCompletedBeforeAsync(int32_t levelNo);
    // The id a number gets where the order has no entry for it.
    virtual std::string ConvertToLevelID(int32_t levelNo) const = 0;
    // Fire-and-forget: never throws to the caller.
    virtual void SendLevelCompleteEvent(int32_t levelNo) = 0;
    virtual void SendLevelSkipEvent(int32_t levelNo) = 0;
    virtual void SendUseHintEvent(int32_t levelNo, int32_t hintNo, bool isFromHintPanel) = 0;

    ::ProgressionSaveData* Progression() const { return _progression.get(); }
    // The record, for a write; std::logic_error when there is none.
    std::shared_ptr<::ProgressionSaveData> RequireProgression() const;

private:
    std::shared_ptr<::ProgressionSaveData> _progression;
    int32_t _reachedLevelNo = -1;
};

}  // namespace Plumwick::Levels
