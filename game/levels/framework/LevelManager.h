#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/shell/Events/LevelType.h"

namespace Plumwick {
class SaveManagerService;
}

namespace Plumwick::Levels {

// The parsed form of a level id.
struct LevelInfo final {
    LevelType Type = LevelType::Main;
    int32_t IDNo = 0;
};

// The level flow as the shell calls it. Until the level flow lands, starting or finishing a level
// only logs what was asked; the reached level and the level statuses are read from the progression
// record, so start-up and the screens take their real decisions already. Screens' tests derive
// fakes from it.
class LevelManager : public Engine::Component {
public:
    // The shipped level orders' length; the reached level is clamped into 1..this.
    static constexpr int32_t DEFAULT_TOTAL_LEVEL_COUNT = 300;

    // Where the progression record comes from; none reads as a new player.
    void SetSaveManagerService(SaveManagerService* saveManagerService) {
        _saveManagerService = saveManagerService;
    }

    // False at once while the success screen is marked open.
    virtual Engine::Task<bool> StartLevelAsync(int32_t levelNo);
    // Not awaited; errors are caught and logged.
    virtual void StartLatestReachedLevel();
    virtual Engine::Task<> StartNextLevelAsync();
    // Success runs the success flow, Skip the skip flow; anything else throws std::out_of_range.
    virtual void FinishLevel(LevelFinishStatus status);
    virtual Engine::Task<> UnloadLevelSceneAsync();
    // The reached level number (1-based), clamped into 1..TotalLevelCount.
    virtual Engine::Task<int32_t> GetReachedLevelNoAsync();
    virtual int32_t TotalLevelCount() const { return DEFAULT_TOTAL_LEVEL_COUNT; }
    virtual int32_t TotalLevelCountEn() const { return DEFAULT_TOTAL_LEVEL_COUNT; }
    virtual int32_t TotalLevelCountGlobal() const { return DEFAULT_TOTAL_LEVEL_COUNT; }
    // The supplier of the current language group; null before the records are loaded.
    virtual LevelSupplierBase* CurrentLevelSupplier();

    static void SetSuccessScreenOpen(bool isOpen) { s_isSuccessScreenOpen = isOpen; }
    static bool IsSuccessScreenOpen() { return s_isSuccessScreenOpen; }

    // The id of the level being played; none before the first start.
    const std::optional<std::string>& CurrentLevelID() const { return _currentLevelID; }
    // The level number being played; while 0, the first run of digits in the active scene's name
    // (kept once found; 0 when it has none).
    int32_t CurrentLevelId();

    // A decimal id; anything else logs "ParseLevelTypeAndIDNo --> levelID format is wrong!" and
    // gives Main with 0.
    static LevelInfo ParseLevelTypeAndIDNo(std::string_view levelId);

protected:
    int32_t _currentLevelId = 0;
    std::optional<std::string> _currentLevelID;

private:
    static inline bool s_isSuccessScreenOpen = false;
    SaveManagerService* _saveManagerService = nullptr;
    std::unique_ptr<LevelSupplierBase> _supplier;
};

}  // namespace Plumwick::Levels
