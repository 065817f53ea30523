/*
 * Tracks the running level through process-wide statics that gameplay event handlers update. A
 * start stamps the clock, clears the coin total and raises the inside-level flag; completion or
 * skip lowers only the flag, so duration and coins stay readable afterwards, with the duration
 * still growing.
 */
#include "game/levels/framework/LevelParametersCalculator.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/common/Events/GameplayEvents.h"

namespace Plumwick::Levels {

using GameEvents::GameplayEvents;

float LevelParametersCalculator::DurationInSeconds() {
    // For example, 12.3456 seconds elapsed become 1234.56, round to 1235 and return as 12.35.
    const double elapsed = Engine::Time::TimeSinceStart() - static_cast<double>(s_initialTime);
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(elapsed * 100.0) / 100.0);
}

void LevelParametersCalculator::ResetForTests() {
    s_bulbSpent = 0;
    InsideLevelFlag::SetInsideLevel(false);
    s_initialTime = 0;
}

void LevelParametersCalculator::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&LevelParametersCalculator::OnLevelStarted);
    ListenWhileEnabled<GameplayEvents>(&LevelParametersCalculator::OnLevelCompleted);
    ListenWhileEnabled<GameplayEvents>(&LevelParametersCalculator::OnLevelSkipped);
    ListenWhileEnabled<GameplayEvents>(&LevelParametersCalculator::OnCoinSpend);
}

void LevelParametersCalculator::OnLevelStarted(const GameEvents::Gameplay::LevelStartedEvent& /*started*/) {
    s_initialTime = static_cast<float>(Engine::Time::TimeSinceStart());
    // Spending between levels is added too, so without this reset it would count towards the new
    // level.
    s_bulbSpent = 0;
    InsideLevelFlag::SetInsideLevel(true);
}

void LevelParametersCalculator::OnLevelCompleted(
    const GameEvents::Gameplay::LevelCompletedEvent& /*completed*/) {
    InsideLevelFlag::SetInsideLevel(false);
}

void LevelParametersCalculator::OnLevelSkipped(const GameEvents::Gameplay::LevelSkippedEvent& /*skipped*/) {
    InsideLevelFlag::SetInsideLevel(false);
}

void LevelParametersCalculator::OnCoinSpend(const GameEvents::Gameplay::CoinSpendEvent& spend) {
    s_bulbSpent += spend.SpendAmount;
}

}  // namespace Plumwick::Levels
