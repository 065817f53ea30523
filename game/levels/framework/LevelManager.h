#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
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

// The level flow as the shell calls it. Until the level flow lands, starting a level only logs what
// was asked; the reached level is read from the progression record, so start-up takes its real
// first-level decision already.
class LevelManager : public Engine::Component {
public:
    // The shipped level orders' length; the reached level is clamped into 1..this.
    static constexpr int32_t DEFAULT_TOTAL_LEVEL_COUNT = 300;

    // Where the progression record comes from; none reads as a new player.
    void SetSaveManagerService(SaveManagerService* saveManagerService) {
        _saveManagerService = saveManagerService;
    }

    virtual Engine::Task<bool> StartLevelAsync(int32_t levelNo);
    // The reached level number (1-based), clamped into 1..TotalLevelCount.
    virtual Engine::Task<int32_t> GetReachedLevelNoAsync();
    virtual int32_t TotalLevelCount() const { return DEFAULT_TOTAL_LEVEL_COUNT; }
    // The level being played; 0 before the first start.
    int32_t CurrentLevelId() const { return _currentLevelId; }

    // A decimal id; anything else logs "ParseLevelTypeAndIDNo --> levelID format is wrong!" and
    // gives Main with 0.
    static LevelInfo ParseLevelTypeAndIDNo(std::string_view levelId);

protected:
    int32_t _currentLevelId = 0;

private:
    SaveManagerService* _saveManagerService = nullptr;
};

}  // namespace Plumwick::Levels
