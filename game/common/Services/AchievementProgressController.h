#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/Services/AchievementType.h"

namespace Plumwick {

class AchievementSaveData;

// The achievement rules: told about completed levels, paid hints, daily-reward claims, coin grants
// and the first play of each UTC day, it keeps its counters and one-time flags in the achievement
// record of the service locator's save manager and decides what to unlock or advance. The one-time
// unlocks are sent once (their flags say so); stepped achievements are capped by the games service.
// The rules are fire-and-forget: callers may drop the task, whose fault is then logged.
class AchievementProgressController : public Engine::Component {
public:
    // The service locator's start-up step, awaited: takes over the economy's coin grants, starts the
    // achievement manager and counts a new play day. Without the achievement record this throws
    // before any of it, which fails the step.
    virtual Engine::Task<> Initialize();
    // As Initialize, its fault in the task.
    Engine::Task<> InitializeAsync();

    Engine::Task<> OnLevelCompleted(int32_t completedLevelNumber, bool usedHintInLevel);
    Engine::Task<> OnPaidHintUsed();
    Engine::Task<> OnDifferentDayPlayed();
    Engine::Task<> OnDailyRewardClaimed(int32_t currentStreak);
    Engine::Task<> OnCoinEarned(int32_t amount);

    // One step while the level is within the target.
    static void CheckIncrementalLevelAchievement(int32_t currentLevel, int32_t targetLevel,
                                                 AchievementType type);
    // The part of the growth that lies below the target; totals beyond it add nothing.
    static void ReportIncrementalIfDeltaPositive(AchievementType type, int64_t oldTotal, int64_t newTotal,
                                                 int64_t target);

private:
    static std::shared_ptr<AchievementSaveData> Record();
    void TakeCoinGrants();
};

}  // namespace Plumwick
