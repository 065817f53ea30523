#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/common/Events/CoinSpendEvent.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Levels/InsideLevelFlag.h"

namespace Plumwick::Levels {

// Measures the level being played: game time since it started, coins spent since then, and
// whether a level is running at all. The values are process-wide; the component only has to be
// enabled before the first level starts to hear the records. Main thread only.
class LevelParametersCalculator final : public Engine::Component {
public:
    // Coins spent since the current level started (also outside a level, until the next start).
    static int32_t BulbSpent() { return s_bulbSpent; }
    // From a level's start until its completion or skip.
    static bool IsInsideLevel() { return InsideLevelFlag::IsInsideLevel(); }
    // Scaled game time since the level started, rounded to two decimals, halves to even.
    static float DurationInSeconds();

    // Tests only: the launch values.
    static void ResetForTests();

protected:
    void OnEnable() override;

private:
    void OnLevelStarted(const GameEvents::Gameplay::LevelStartedEvent& started);
    void OnLevelCompleted(const GameEvents::Gameplay::LevelCompletedEvent& completed);
    void OnLevelSkipped(const GameEvents::Gameplay::LevelSkippedEvent& skipped);
    void OnCoinSpend(const GameEvents::Gameplay::CoinSpendEvent& spend);

    static inline int32_t s_bulbSpent = 0;
    static inline float s_initialTime = 0;
};

}  // namespace Plumwick::Levels
