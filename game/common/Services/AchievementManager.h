#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/async/Task.h"
#include "game/common/Services/AchievementType.h"

namespace Plumwick {

// Maps each achievement to its games-service identifier and forwards to the service locator's
// achievement service; without that service, or for a kind the map lacks, nothing happens.
class AchievementManager final {
public:
    AchievementManager() = delete;

    static const std::map<AchievementType, std::string>& AchievementMap();

    // Already complete.
    static Engine::Task<> InitializeAsync();
    static void Unlock(AchievementType type);
    static void Increment(AchievementType type, int32_t steps);
    static void ShowAchievementsUI();
};

}  // namespace Plumwick
